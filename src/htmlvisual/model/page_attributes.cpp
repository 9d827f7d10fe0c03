/*
 * Link targets take the lowest free slot from 1 up, and a purge empties those that the given text
 * does not use, so numbers get used again.
 */
#include "htmlvisual/model/page_attributes.h"

std::optional<std::uint8_t> CHtwPageAttributes::AllocLinkSlot(std::string_view target) {
    for (std::uint8_t slot = 1; slot < kLinkSlots; ++slot) {
        if (!links[slot].empty()) continue;
        links[slot] = target;
        return slot;
    }
    return std::nullopt;
}

void CHtwPageAttributes::PurgeLinkSlots(const CHtwTextBuffer& text) {
    for (int slot = 1; slot < kLinkSlots; ++slot) {
        if (!links[slot].empty() && !text.UsesLink(slot)) links[slot].clear();
    }
}
