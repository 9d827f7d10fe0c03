#include "text/model/hex_layout.h"

#include <algorithm>

namespace {

constexpr int kOffsetDigits = 8;

void PutDigits(std::string& cells, int column, unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i, value >>= 4) {
        cells[static_cast<std::size_t>(column + i)] = "0123456789ABCDEF"[value & 0xF];
    }
}

bool CanBeTrailByte(char byte) {
    return static_cast<unsigned char>(byte) >= 0x40;
}

// Lead bytes pair up from the start of their run. Only so much of an endless run is counted that
// drawing stays cheap, from a fixed place so that neighbouring lines agree.
bool IsTrailByte(const CTextBuffer& text, Offset pos) {
    constexpr int kBlock = 1024;
    const Offset limit = std::max(pos / kBlock - 1, 0) * kBlock;
    Offset runStart = pos;
    while (runStart > limit && IsShiftJisLeadByte(text.GetAt(runStart - 1))) --runStart;
    return (pos - runStart) % 2 == 1 && CanBeTrailByte(text.GetAt(pos));
}

bool IsPrintable(CharCode code) {
    const char16_t character = DecodeChar(code, ActiveCodePage());
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    const bool privateUse = character >= 0xE000 && character < 0xF900;
    return !control && !privateUse && character != kReplacementChar;
}

std::vector<CharCode> Characters(const CTextBuffer& text, TextRange line) {
    std::vector<CharCode> characters;
    Offset pos = line.begin;
    if (IsTrailByte(text, pos)) {
        characters.push_back(' ');
        ++pos;
    }
    while (pos < line.end) {
        const char first = text.GetAt(pos);
        const char next = text.GetAt(pos + 1);
        const int size = IsShiftJisLeadByte(first) && CanBeTrailByte(next) ? 2 : 1;
        const CharCode code = size == 2 ? PairCode(first, next) : PairCode(0, first);
        if (IsPrintable(code)) {
            characters.push_back(code);
        } else {
            characters.insert(characters.end(), static_cast<std::size_t>(size), '.');
        }
        pos += size;
    }
    return characters;
}

}  // namespace

HexHit HexHitTest(Cell cell, HexPart part, int length) {
    if (cell.row >= HexLineCount(length) || length == 0) return {length, length};
    const Offset lineStart = std::max(cell.row, 0) * kBytesPerLine;
    const Offset last = std::min(lineStart + kBytesPerLine, length) - 1;

    Offset byte = last;
    while (byte > lineStart && HexCellOf(byte, part).column > cell.column) --byte;
    const bool pastEnd = cell.column >= HexCellOf(last, part).column + CellsPerByte(part);
    return {byte, pastEnd ? byte + 1 : byte};
}

HexLine FormatHexLine(const CTextBuffer& text, int line) {
    const TextRange bytes = text.Clamp({line * kBytesPerLine, (line + 1) * kBytesPerLine});
    std::string digits(kFirstCharacterCell, ' ');
    PutDigits(digits, 0, static_cast<unsigned>(line * kBytesPerLine), kOffsetDigits);
    for (Offset pos = bytes.begin; pos < bytes.end; ++pos) {
        PutDigits(digits, HexCellOf(pos, HexPart::Digits).column,
                  static_cast<unsigned char>(text.GetAt(pos)), CellsPerByte(HexPart::Digits));
    }
    return {std::move(digits), Characters(text, bytes)};
}
