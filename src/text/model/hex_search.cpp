#include "text/model/hex_search.h"

#include <algorithm>

#include "base/ascii.h"

std::optional<int> HexDigitValue(char digit) {
    const auto value = std::string_view("0123456789abcdef").find(ToAsciiLower(digit));
    if (value == std::string_view::npos) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> ParseHexPattern(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        const auto high = HexDigitValue(text[0]);
        const auto low = HexDigitValue(text[1]);
        if (!high || !low) return std::nullopt;
        bytes += static_cast<char>(*high * 16 + *low);
    }
    return bytes;
}

std::optional<TextRange> FindBytes(std::string_view data, std::string_view pattern, TextRange from,
                                   SearchDirection direction) {
    if (pattern.size() > data.size()) return std::nullopt;
    auto start = static_cast<std::size_t>(from.begin);
    std::size_t found = data.npos;
    if (direction == SearchDirection::Down) {
        const bool onHit = data.substr(start, static_cast<std::size_t>(from.Length())) == pattern;
        found = data.find(pattern, onHit ? start + pattern.size() : start);
        if (found == data.npos) found = data.find(pattern);
    } else {
        start = std::min(start, data.size() - pattern.size());
        if (start > 0) found = data.rfind(pattern, start - 1);
        if (found == data.npos) found = data.rfind(pattern);
    }
    if (found == data.npos) return std::nullopt;
    return TextRange{static_cast<Offset>(found), static_cast<Offset>(found + pattern.size())};
}
