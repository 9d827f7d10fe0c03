// What belongs to a visual page as a whole: its title, colours and background image, and the
// targets of its links.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "htmltags/model/page_tags.h"
#include "htmlvisual/model/attributed_text.h"

struct CHtwPageAttributes {
    static constexpr int kLinkSlots = 120;

    PageValues values;
    // A slot without a target is free. Slot 0 means "no link" and never has one.
    std::array<std::string, kLinkSlots> links;

    ColorRef BackgroundColor() const {
        return values.background.applied ? values.background.color : kWhite;
    }
    // Of characters that have no colour of their own.
    ColorRef TextColor() const { return values.text.applied ? values.text.color : kBlack; }

    // Stores the target, which is not empty, in the first free slot; nothing when there is none.
    std::optional<std::uint8_t> AllocLinkSlot(std::string_view target);
    // Frees the slots that no character uses.
    void PurgeLinkSlots(const CHtwTextBuffer& text);
};
