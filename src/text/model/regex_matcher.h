// Finds the leftmost, greedy match of a regular expression, or a literal string whose width does
// not count. It reads each character once, so its time is linear in the text for every pattern.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "text/model/plain_matcher.h"

#include "text/model/match_options.h"
#include "text/model/regex_pattern.h"
#include "text/model/search_span.h"

class RegexMatcher {
public:
    // An empty pattern, or one longer than `kMaxFindLength`, finds nothing.
    RegexMatcher(std::string_view pattern, MatchOptions options);

    // It has a class without characters, and finds nothing.
    bool IsMalformed() const { return malformed_; }
    // Whether a hit can be of any length.
    bool HasRepeat() const;
    // The first hit that lies wholly `within`, which begins on a character. It may be empty.
    std::optional<TextRange> Find(const SearchSpan& span, TextRange within) const;
    // Marks each place of `within` at which `Find` from that place finds a hit that begins there:
    // `marks[pos - within.begin]`, up to and with `within.end`. One pass from the end, so that
    // every hit of a repeat that runs on for a long way costs no more than a single one.
    void MarkHitStarts(const SearchSpan& span, TextRange within, std::vector<bool>& marks) const;
    // When every hit lies within one line and holds this string of single-byte characters: the
    // lines that lack it need not be searched. Null when there is no such string.
    const PlainMatcher* LineFilter() const { return lineFilter_ ? &*lineFilter_ : nullptr; }

    // How many characters the matchers on this thread have read, to weigh their work.
    static long CharactersRead();

private:
    class Attempts;
    using ElementSet = std::bitset<kMaxFindLength>;

    CharCode Fold(CharCode code) const;
    ElementSet ElementsMatching(CharCode code) const;
    ElementSet ElementsMatching(SpanChar character) const;
    Offset SkipToFirstElement(const SearchSpan& span, Offset pos, Offset end) const;
    bool MayStartAt(const SearchSpan& span, Offset pos) const;
    std::optional<PlainMatcher> FindLineFilter() const;

    MatchOptions options_;
    bool malformed_ = false;
    RegexPattern pattern_;                 // its characters are folded
    std::vector<ElementSet> singleBytes_;  // `ElementsMatching` each; empty when nothing can match
    ElementSet repeats_;                   // the elements that repeat
    std::vector<std::size_t> repeating_;   // the same, the last first
    std::optional<PlainMatcher> lineFilter_;
};
