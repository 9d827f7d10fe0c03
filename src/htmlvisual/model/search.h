// Find and Replace in a visual page.
#pragma once

#include <optional>

#include "htmlvisual/model/editor.h"
#include "text/model/search_requests.h"

struct HtwReplaced {
    HtwResult result;                // refused without a message when a search found nothing
    std::optional<HtwFragment> cut;  // the text that was replaced last, for the clipboard
};

// Selects the next occurrence, with the caret at its start.
bool FindText(HtwEditor& editor, const SearchRequest& search);

// Replaces the selection when it is an occurrence, else the next one; then finds the one after it.
HtwReplaced ReplaceOne(HtwEditor& editor, const SearchRequest& search);
// From the top of the text down, whatever the direction.
HtwReplaced ReplaceAll(HtwEditor& editor, const SearchRequest& search);
