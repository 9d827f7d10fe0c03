/*
 * Turns a search text into a list of elements. `RegexPrepare` resolves the backslashes first, so
 * that the later steps see characters already marked as escaped or not. `TakeAnchor` then trims an
 * anchor, and `RegexCompile` uses up what is left from front to back, through one `rest` view that
 * the Take functions shorten. `LiteralPattern` skips all of this and gives each character its own
 * element.
 */
#include "text/model/regex_pattern.h"

#include <span>

#include "text/model/search_span.h"

namespace {

struct PatternChar {
    CharCode code = 0;
    bool escaped = false;

    bool Is(char special) const { return !escaped && code == special; }
};

using PatternChars = std::span<const PatternChar>;

// Takes the escaping backslashes out; a lone one at the end is dropped.
std::vector<PatternChar> RegexPrepare(const SearchSpan& text) {
    std::vector<PatternChar> characters;
    bool escaped = false;
    for (Offset pos = 0; pos < text.Length(); pos += text.CharAt(pos).size) {
        const CharCode code = text.CharAt(pos).code;
        // Of two backslashes the second is itself escaped, so `\\` yields one literal backslash,
        // and `\*` a star that `Is('*')` refuses.
        const bool escapesNext = !escaped && code == '\\';
        if (!escapesNext) characters.push_back({code, escaped});
        escaped = escapesNext;
    }
    return characters;
}

// Takes the first character off when it is that special one.
bool Take(PatternChars& rest, char special) {
    if (rest.empty() || !rest.front().Is(special)) return false;
    rest = rest.subspan(1);
    return true;
}

RegexAnchor TakeAnchor(PatternChars& rest) {
    // A leading "^" wins: in `^a$` the "$" stays in `rest` and becomes an ordinary character.
    if (Take(rest, '^')) return RegexAnchor::LineStart;
    if (rest.empty() || !rest.back().Is('$')) return RegexAnchor::None;
    rest = rest.first(rest.size() - 1);
    return RegexAnchor::LineEnd;
}

// A "-" is never a member itself, and makes a range only between two characters.
void RegexCompileRanges(PatternChars members, RegexElement& element) {
    for (std::size_t i = 1; i + 1 < members.size(); ++i) {
        if (!members[i].Is('-')) continue;
        element.ranges.emplace_back(members[i - 1].code, members[i + 1].code);
        // The range's end is passed over, so that in `[a--b]` the second "-" only ends the first
        // range and does not open another one to "b".
        ++i;
    }
}

// `rest` starts after the "[". A class that is never closed runs to the end.
RegexElement TakeClass(PatternChars& rest) {
    RegexElement element{.negated = Take(rest, '^')};
    std::size_t length = 0;
    for (; length < rest.size() && !rest[length].Is(']'); ++length) {
        if (!rest[length].Is('-')) element.singles.push_back(rest[length].code);
    }
    RegexCompileRanges(rest.first(length), element);
    rest = rest.subspan(length);
    Take(rest, ']');
    return element;
}

}  // namespace

std::optional<RegexPattern> RegexCompile(std::string_view text) {
    const std::vector<PatternChar> characters = RegexPrepare({text});
    PatternChars rest = characters;
    RegexPattern pattern{TakeAnchor(rest)};
    std::vector<RegexElement>& elements = pattern.elements;
    while (!rest.empty()) {
        // With no element before it, a star or plus falls through to the last branch and stands
        // for itself.
        if (!elements.empty() && Take(rest, '*')) {
            elements.back().repeats = true;
        } else if (!elements.empty() && Take(rest, '+')) {
            // `b+` becomes `b` and then `b*`: only the copy repeats, so the element before it
            // still demands one character.
            elements.push_back(elements.back());
            elements.back().repeats = true;
        } else if (Take(rest, '.')) {
            elements.push_back({.negated = true});
        } else if (Take(rest, '[')) {
            elements.push_back(TakeClass(rest));
            // The ends of ranges are in `singles` too, so this refuses `[]`, `[^]` and `[-]`, but
            // not `[a-z]`.
            if (elements.back().singles.empty()) return std::nullopt;
        } else {
            elements.push_back({.singles = {rest.front().code}});
            rest = rest.subspan(1);
        }
    }
    return pattern;
}

RegexPattern LiteralPattern(std::string_view text) {
    const SearchSpan span{text};
    RegexPattern pattern;
    for (Offset pos = 0; pos < span.Length(); pos += span.CharAt(pos).size) {
        pattern.elements.push_back({.singles = {span.CharAt(pos).code}});
    }
    return pattern;
}
