// The counterparts that a character of code page 932 has in the other width and the other kana.
#pragma once

#include <optional>
#include <string_view>

#include "base/code_page.h"

inline constexpr std::string_view kFullWidthSpace = "\x81\x40";

// A half-width katakana, punctuation mark or sound mark.
constexpr bool IsHalfWidthKana(char c) {
    return static_cast<unsigned char>(c) >= 0xA1 && static_cast<unsigned char>(c) <= 0xDF;
}

// For a blank, a printable ASCII character or a half-width kana.
std::optional<CharCode> FullWidthOf(char single);
// The way back. Hiragana and voiced katakana have no single byte.
std::optional<char> HalfWidthOf(CharCode pair);

// The 26 voiced katakana are two single bytes in half width: a base and its sound mark.
struct HalfWidthVoicedKana {
    char base;
    char mark;
};

std::optional<HalfWidthVoicedKana> FullToHalfVoicedKana(CharCode pair);
std::optional<CharCode> HalfToFullVoicedKana(char base, char mark);

// Both leave a character without a counterpart as it is. No pair has the trail byte 0x7F.
constexpr CharCode KatakanaOf(CharCode code) {
    if (code < 0x829F || code > 0x82F1) return code;
    return static_cast<CharCode>(code + (code < 0x82DE ? 0xA1 : 0xA2));
}
constexpr CharCode HiraganaOf(CharCode code) {
    if (code < 0x8340 || code > 0x8393 || code == 0x837F) return code;
    return static_cast<CharCode>(code - (code < 0x837F ? 0xA1 : 0xA2));
}
