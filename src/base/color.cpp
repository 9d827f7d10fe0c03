#include "base/color.h"

#include <cstdio>

std::array<ColorRef, 16> g_customColors = [] {
    std::array<ColorRef, 16> colors{};
    colors.fill(kWhite);
    return colors;
}();

ColorRef GetTableColor(std::uint16_t value) {
    const std::size_t index = value & 0x7FFFU;
    const ColorRef color = g_palette16[index >= 1 && index <= g_palette16.size() ? index - 1 : 0];
    return (value & 0x8000) != 0 ? color | kColorSetBit : color;
}

std::string ColorToHexString(ColorRef color, HexStyle style) {
    std::array<char, 8> digits{};
    std::snprintf(digits.data(), digits.size(), "%02X%02X%02X", RedOf(color), GreenOf(color),
                  BlueOf(color));
    const bool hash = style == HexStyle::Hash || style == HexStyle::QuotedHash;
    const std::string quote =
        style == HexStyle::Quoted || style == HexStyle::QuotedHash ? "\"" : "";
    return quote + (hash ? "#" : "") + digits.data() + quote;
}
