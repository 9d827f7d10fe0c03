/*
 * Splits a start tag into pairs of attribute name and value, and reads colours from such values.
 * The constructor works from the front of a view: the helpers cut off what they have read and
 * leave `rest` at the next unread byte. What remains at the end tells whether the tag was closed
 * and how long it is.
 */
#include "htmlvisual/model/start_tag.h"

#include <charconv>

#include "base/ascii.h"
#include "htmltags/model/html_values.h"

namespace {

// None of these delimiters can be the trail byte of a double-byte character.
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kValueEnds = " \t\r\n>";
constexpr std::string_view kNameEnds = " \t\r\n>=";
constexpr auto kNone = std::string_view::npos;

std::string_view Take(std::string_view& rest, std::size_t count) {
    // A failed find passes npos, which takes all that is left.
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

void SkipBlanks(std::string_view& rest) {
    Take(rest, rest.find_first_not_of(kBlanks));
}

// Where a quoted value ends. A quote that the author forgot to close must not swallow the text
// behind the tag, so a value that holds a ">" has to end as values do, and holds no end tag.
std::size_t FindClosingQuote(std::string_view rest, char quote) {
    const std::size_t close = rest.find(quote);
    if (close == kNone || close < rest.find('>')) return close;
    // The next delimiter must stand right behind the quote, so a quote at the very end of the
    // source does not count.
    const bool delimited = rest.find_first_of(kValueEnds, close) == close + 1;
    return delimited && rest.substr(0, close).find("</") == kNone ? close : kNone;
}

std::string_view TakeValue(std::string_view& rest) {
    if (rest.starts_with('"') || rest.starts_with('\'')) {
        const char quote = Take(rest, 1).front();
        if (const std::size_t close = FindClosingQuote(rest, quote); close != kNone) {
            return Take(rest, close + 1).substr(0, close);
        }
    }
    // When no closing quote was accepted, the opening one is already gone, and the value runs to
    // the next blank or ">".
    return Take(rest, rest.find_first_of(kValueEnds));
}

}  // namespace

StartTag::StartTag(std::string_view source) : length_(source.size()) {
    std::string_view rest = source;
    Take(rest, rest.find_first_of(kValueEnds));
    for (SkipBlanks(rest); !rest.empty() && rest.front() != '>'; SkipBlanks(rest)) {
        const std::string_view name = Take(rest, rest.find_first_of(kNameEnds));
        SkipBlanks(rest);
        if (!rest.starts_with('=')) continue;
        rest.remove_prefix(1);
        SkipBlanks(rest);
        attributes_.emplace_back(name, TakeValue(rest));
    }
    if (rest.empty()) {
        attributes_.clear();
    } else {
        // `rest` begins at the ">", so of 20 bytes with 5 left, 16 belong to the tag.
        length_ -= rest.size() - 1;
    }
}

std::string_view StartTag::GetAttribute(std::string_view name) const {
    for (const auto& [candidate, value] : attributes_) {
        if (EqualsNoCase(candidate, name)) return value;
    }
    return {};
}

std::optional<ColorRef> ParseHtmlColor(std::string_view value) {
    constexpr std::size_t kDigits = 6;
    if (const auto named = ColorFromHtmlName(value)) return named;
    if (value.size() == kDigits + 1) value.remove_prefix(1);
    if (value.size() != kDigits) return std::nullopt;

    unsigned number = 0;
    const char* end = value.data() + kDigits;
    // Parsing stops at the first byte that is no hexadecimal digit, so a stop before the end means
    // that this is no colour.
    if (std::from_chars(value.data(), end, number, 16).ptr != end) return std::nullopt;
    return Rgb(number >> 16, number >> 8 & 0xFF, number & 0xFF);
}
