/*
 * Keeps fonts in fixed slots that characters refer to by number, and measures a font once, as it
 * enters. The constructor fills slot 0 first, and lookups of an empty slot fall back on it.
 */
#include "htmlvisual/model/font_table.h"

#include <algorithm>
#include <utility>

#include "htmltags/model/html_values.h"

HtwFontTable::HtwFontTable(const LogFont& defaultFont, FontMeasurer measurer)
    : measurer_(std::move(measurer)) {
    AddFont(defaultFont);
}

std::optional<std::uint8_t> HtwFontTable::AddFont(const LogFont& font) {
    auto slot = std::ranges::find_if(
        slots_, [&](const auto& entry) { return entry && entry->font == font; });
    if (slot == slots_.end()) {
        // Purging leaves gaps, and a new font fills the first of them. No other font moves, so the
        // slot numbers held by characters stay good.
        slot = std::ranges::find_if(slots_, [](const auto& entry) { return !entry; });
        if (slot == slots_.end()) return std::nullopt;
        *slot = Entry{font, measurer_(font)};
    }
    return static_cast<std::uint8_t>(slot - slots_.begin());
}

std::uint8_t HtwFontTable::FindOrAddFont(int htmlSize, bool bold, bool italic) {
    if (htmlSize == kDefaultHtmlSize && !bold && !italic) return 0;
    LogFont font = Font(0);
    font.height = HtmlSizeToPoints(htmlSize);
    font.weight = bold ? kBoldWeight : kNormalWeight;
    font.italic = italic ? 1 : 0;
    return AddFont(font).value_or(0);
}

void HtwFontTable::PurgeUnusedFonts(const CHtwTextBuffer& text) {
    // Starts at 1, since EntryOf needs slot 0 to be filled.
    for (int slot = 1; slot < kSlots; ++slot) {
        if (slots_[slot] && !text.UsesFont(slot)) slots_[slot].reset();
    }
}
