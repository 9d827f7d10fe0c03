// The formatting that every character of a visual HTML page carries.
#pragma once

#include <cstdint>

#include "base/color.h"

// The font slot of the second byte of a pair or a CR LF, whose other attributes are 0.
inline constexpr std::uint8_t kTrailSlot = 255;

// How a line end is saved: as "<BR>", or as a line break of the file.
enum class BreakKind : std::uint8_t { Tag = 0, Source = 1 };

enum class Placement { Normal, Superscript, Subscript, Centred };

// An underline or a shading in one byte: the style in bits 5-7, below it a colour index that is
// 1..16 for `g_palette16` and 0 for the text colour.
struct Decoration {
    int style = 0;
    int colorIndex = 0;

    static constexpr Decoration Unpack(std::uint8_t byte) { return {byte >> 5, byte & 0x1F}; }
    constexpr std::uint8_t Pack() const {
        return style == 0 ? 0 : static_cast<std::uint8_t>(style << 5 | colorIndex);
    }
};

struct CharAttributes {
    // Values of `vertical`: three steps above the top of the line, and three below its bottom.
    static constexpr std::uint8_t kSuperscript = 0x17;
    static constexpr std::uint8_t kSubscript = 0x23;

    std::uint8_t font = 0;      // a slot of the page's font table
    std::uint8_t link = 0;      // a slot of the page's link targets; 0 for none
    std::uint8_t mark = 0;      // at a CR its `BreakKind`, elsewhere the underline
    std::uint8_t spacing = 0;   // letter spacing in the low nibble, line spacing in the high one
    std::uint8_t vertical = 0;  // placement in bits 4-5, steps in bits 0-1, upward with bit 2
    std::uint8_t shading = 0;
    ColorRef color = 0;  // 0 for the page's text colour; black is `kExplicitBlack`

    // Spacings count in steps, -7..7. Line spacing is stored with 0 and 2 swapped, so that plain
    // text gets two extra steps.
    constexpr int LetterSteps() const { return StepsOf(spacing & 0xF); }
    constexpr int LineSteps() const { return StepsOf(SwapZeroAndTwo(spacing >> 4)); }
    constexpr void SetLetterSteps(int steps) {
        spacing = static_cast<std::uint8_t>((spacing & 0xF0) | NibbleOf(steps));
    }
    constexpr void SetLineSteps(int steps) {
        spacing = static_cast<std::uint8_t>((spacing & 0xF) | SwapZeroAndTwo(NibbleOf(steps)) << 4);
    }

    constexpr Placement GetPlacement() const { return Placement{vertical >> 4 & 3}; }
    // Negative is upward.
    constexpr int VerticalSteps() const {
        return (vertical & 4) != 0 ? -(vertical & 3) : vertical & 3;
    }

    bool operator==(const CharAttributes&) const = default;

private:
    static constexpr int StepsOf(int nibble) { return nibble < 8 ? nibble : 8 - nibble; }
    static constexpr int NibbleOf(int steps) { return steps >= 0 ? steps : 8 - steps; }
    static constexpr int SwapZeroAndTwo(int nibble) {
        return nibble == 0 || nibble == 2 ? 2 - nibble : nibble;
    }
};
