// Formatted text on its way from one place to another, with the fonts and link targets that its
// slots stand for: what the clipboard and Undo hold.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "htmlvisual/model/edit_result.h"
#include "htmlvisual/model/visual_model.h"

struct HtwFragment {
    CHtwTextBuffer text;
    // Every slot that the text uses has an entry, but for link slot 0.
    std::map<std::uint8_t, LogFont> fonts;
    std::map<std::uint8_t, std::string> links;

    bool operator==(const HtwFragment&) const = default;
};

HtwFragment CopyFragment(const HtwModel& model, TextRange range);

// Enters the fragment's fonts and targets in the page's tables, and gives its text with the slots
// that they have there. Refused when a table is full.
HtwResult AdoptFragment(HtwModel& model, const HtwFragment& fragment, CHtwTextBuffer& run);

std::string WriteFragment(const HtwFragment& fragment);
// Nothing for bytes that are not a whole and sound fragment.
std::optional<HtwFragment> ReadFragment(std::string_view bytes);
