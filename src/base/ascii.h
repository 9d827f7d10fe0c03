// Byte classes and comparisons of the C locale, safe for bytes from 0x80 up.
#pragma once

#include <algorithm>
#include <string_view>

// Classifies and folds single bytes by fixed ASCII ranges, then builds comparisons of whole texts
// on that folding. No locale is consulted, and bytes from 0x80 up belong to no class and are left
// unchanged, so accented or Japanese letters compare by their exact bytes. All of it can run at
// compile time.
constexpr bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsAsciiAlpha(char c) {
    return IsAsciiUpper(c) || IsAsciiLower(c);
}
constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiAlnum(char c) {
    return IsAsciiAlpha(c) || IsAsciiDigit(c);
}
// A letter, a digit or a punctuation mark.
constexpr bool IsAsciiGraph(char c) {
    // Where `char` is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    return c > ' ' && c <= '~';
}

constexpr char ToAsciiUpper(char c) {
    return IsAsciiLower(c) ? static_cast<char>(c - 32) : c;
}
constexpr char ToAsciiLower(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c + 32) : c;
}

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToAsciiLower, ToAsciiLower);
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // `substr` stops at the end of a shorter text, so the lengths then differ and the answer is
    // false. An empty prefix matches every text.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test must come first: with a longer suffix the subtraction would wrap and `substr`
    // would throw.
    return text.size() >= suffix.size() &&
           EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

constexpr bool LessNoCase(std::string_view a, std::string_view b) {
    // Compares as unsigned, so bytes from 0x80 up sort after ASCII on every platform. Folding is
    // to lower case, which puts "_" (0x5F) before "A" (folded to 0x61).
    const auto fold = [](char c) { return static_cast<unsigned char>(ToAsciiLower(c)); };
    return std::ranges::lexicographical_compare(a, b, {}, fold, fold);
}
