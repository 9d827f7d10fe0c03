// Find and Replace in a visual page.
#pragma once

#include <optional>
#include <string>

#include "htmlvisual/model/editor.h"

struct HtwSearch {
    static constexpr int kMaxLength = 80;

    std::string findText;
    std::string replaceText;
    bool down = true;
    bool matchCase = false;
};

struct HtwReplaced {
    HtwResult result;  // refused without a message when a search found nothing
    std::optional<HtwFragment> cut;  // the text that was replaced last, for the clipboard
};

// Selects the next occurrence, with the caret at its start.
bool FindText(HtwEditor& editor, const HtwSearch& search);

// Replaces the selection when it is an occurrence, else the next one; then finds the one after it.
HtwReplaced ReplaceOne(HtwEditor& editor, const HtwSearch& search);
// From the top of the text down, whatever the direction.
HtwReplaced ReplaceAll(HtwEditor& editor, const HtwSearch& search);
