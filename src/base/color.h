// Colours as the stored formats hold them, the 16-colour palette and the user's custom colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// 0x00BBGGRR. Some fields use bit 31 to mark a colour as set, or as a background.
using ColorRef = std::uint32_t;

inline constexpr ColorRef kColorSetBit = 0x80000000;

constexpr ColorRef Rgb(int red, int green, int blue) {
    return static_cast<ColorRef>(red | green << 8 | blue << 16);
}
constexpr int RedOf(ColorRef color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(ColorRef color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int BlueOf(ColorRef color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

inline constexpr ColorRef kBlack = Rgb(0, 0, 0);
inline constexpr ColorRef kBlue = Rgb(0, 0, 255);
inline constexpr ColorRef kCyan = Rgb(0, 255, 255);
inline constexpr ColorRef kGreen = Rgb(0, 255, 0);
inline constexpr ColorRef kMagenta = Rgb(255, 0, 255);
inline constexpr ColorRef kRed = Rgb(255, 0, 0);
inline constexpr ColorRef kYellow = Rgb(255, 255, 0);
inline constexpr ColorRef kWhite = Rgb(255, 255, 255);
inline constexpr ColorRef kNavy = Rgb(0, 0, 128);
inline constexpr ColorRef kTeal = Rgb(0, 128, 128);
inline constexpr ColorRef kDarkGreen = Rgb(0, 128, 0);
inline constexpr ColorRef kPurple = Rgb(128, 0, 128);
inline constexpr ColorRef kMaroon = Rgb(128, 0, 0);
inline constexpr ColorRef kOlive = Rgb(128, 128, 0);
inline constexpr ColorRef kGrey = Rgb(128, 128, 128);
inline constexpr ColorRef kSilver = Rgb(192, 192, 192);

// Colour indices count from 1.
inline constexpr std::array<ColorRef, 16> g_palette16 = {
    kBlack, kBlue, kCyan,      kGreen,  kMagenta, kRed,   kYellow, kWhite,
    kNavy,  kTeal, kDarkGreen, kPurple, kMaroon,  kOlive, kGrey,   kSilver};

// The colour of a stored index: bits 0..14 are 1..16 (else taken as 1), bit 15 marks it as set.
ColorRef GetTableColor(std::uint16_t value);

// The custom colours of the colour dialog; they are kept in the data file.
extern std::array<ColorRef, 16> g_customColors;

enum class HexStyle { Digits, Hash, Quoted, QuotedHash };

// Six upper-case digits in the order red, green, blue.
std::string ColorToHexString(ColorRef color, HexStyle style);
