// The description of a font as cabinets, the data file and recorded operations store it.
#pragma once

#include <cstdint>
#include <string>

#include "base/byte_io.h"

inline constexpr std::uint8_t kAnsiCharSet = 0;
inline constexpr std::uint8_t kShiftJisCharSet = 128;
inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

struct LogFont {
    int height = 0;  // in points
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = kNormalWeight;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = kAnsiCharSet;
    std::uint8_t outPrecision = 3;
    std::uint8_t clipPrecision = 2;
    std::uint8_t quality = 1;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;  // at most 31 bytes of code page 932

    bool IsShiftJis() const { return charSet == kShiftJisCharSet; }
    bool IsFixedPitch() const { return (pitchAndFamily & 3) == 1; }
    bool operator==(const LogFont&) const = default;
};

// 60 bytes; 50 in the 16-bit layouts.
LogFont ReadLogFont(ByteReader& reader, IntWidth width = IntWidth::Bits32);
void WriteLogFont(ByteWriter& writer, const LogFont& font);

// The built-in faces from which bars, rulers and dialogs take their fonts.
enum class TableFace { Mincho, Gothic, StandardMincho, StandardGothic, Arial, PGothic, PMincho };

LogFont TableLogFont(TableFace face, int points);
