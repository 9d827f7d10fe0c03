// Finds the leftmost, greedy match of a regular expression, or a literal string whose width does
// not count. It reads each character once, so its time is linear in the text for every pattern.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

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

private:
    class Attempts;
    using ElementSet = std::bitset<kMaxFindLength>;

    CharCode Fold(CharCode code) const;
    ElementSet ElementsMatching(CharCode code) const;
    ElementSet ElementsMatching(SpanChar character) const;
    Offset SkipToFirstElement(const SearchSpan& span, Offset pos, Offset end) const;
    bool MayStartAt(const SearchSpan& span, Offset pos) const;

    MatchOptions options_;
    bool malformed_ = false;
    RegexPattern pattern_;                 // its characters are folded
    std::vector<ElementSet> singleBytes_;  // `ElementsMatching` each; empty when nothing can match
};
