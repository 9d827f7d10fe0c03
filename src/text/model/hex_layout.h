// Where the hex view shows each byte: a line has its offset, 16 pairs of digits and 16 characters.
#pragma once

#include <string>
#include <vector>

#include "base/code_page.h"
#include "text/model/text_buffer.h"

inline constexpr int kBytesPerLine = 16;
inline constexpr int kFirstCharacterCell = 60;
// The last cell takes the second half of a pair that the line's last byte begins.
inline constexpr int kHexLineCells = kFirstCharacterCell + kBytesPerLine + 1;

enum class HexPart { Digits, Characters };

constexpr int HexLineOf(Offset pos) {
    return pos / kBytesPerLine;
}
constexpr int HexLineCount(int length) {
    return (length + kBytesPerLine - 1) / kBytesPerLine;
}
constexpr int CellsPerByte(HexPart part) {
    return part == HexPart::Digits ? 2 : 1;
}
// The first cell of a byte.
constexpr Cell HexCellOf(Offset pos, HexPart part) {
    const int index = pos % kBytesPerLine;
    return {part == HexPart::Digits ? 10 + 3 * index + index / 8 : kFirstCharacterCell + index,
            HexLineOf(pos)};
}
constexpr HexPart HexPartAt(int column) {
    return column < kFirstCharacterCell - 1 ? HexPart::Digits : HexPart::Characters;
}

// What the pointer means in a cell.
struct HexHit {
    Offset byte = 0;      // for the caret
    Offset boundary = 0;  // for a selection: behind `byte` when the cell is past the line's end

    bool operator==(const HexHit&) const = default;
};

// Any cell is safe.
HexHit HexHitTest(Cell cell, HexPart part, int length);

struct HexLine {
    std::string digits;                // the cells in front of the character part
    std::vector<CharCode> characters;  // a pair takes two cells
};

// A byte without a printable character shows as ".".
HexLine FormatHexLine(const CTextBuffer& text, int line);
