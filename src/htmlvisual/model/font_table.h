// The fonts of one visual page, with the measures that its layout needs. Characters name them by
// slot, and slot 0 is the default font.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/log_font.h"
#include "htmlvisual/model/attributed_text.h"

// In screen pixels. The faces of a page are Shift JIS faces of fixed pitch.
struct HtwFontMetrics {
    int height = 0;
    int maxCharWidth = 0;

    int CharWidth(char first) const {
        return UnitSize(first) == 2 ? maxCharWidth : maxCharWidth / 2;
    }
};

using FontMeasurer = std::function<HtwFontMetrics(const LogFont&)>;

class HtwFontTable {
public:
    static constexpr int kSlots = 128;

    HtwFontTable(const LogFont& defaultFont, FontMeasurer measurer);

    // An empty slot stands for the default font.
    const LogFont& Font(int slot) const { return EntryOf(slot).font; }
    const HtwFontMetrics& Metrics(int slot) const { return EntryOf(slot).metrics; }

    // The slot of an equal font, else the first empty one; nothing when the table is full.
    std::optional<std::uint8_t> AddFont(const LogFont& font);
    // The default font in another size and style; the default font itself when the table is full.
    std::uint8_t FindOrAddFont(int htmlSize, bool bold, bool italic);
    void PurgeUnusedFonts(const CHtwTextBuffer& text);

private:
    struct Entry {
        LogFont font;
        HtwFontMetrics metrics;
    };

    const Entry& EntryOf(int slot) const { return slots_[slot] ? *slots_[slot] : *slots_[0]; }

    FontMeasurer measurer_;
    std::array<std::optional<Entry>, kSlots> slots_;
};
