// Finds a literal string.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "text/model/match_options.h"
#include "text/model/search_span.h"

enum class WordBounds { Ignore, WholeWord };

// A byte that every hit has at `offset`, apart from the `ignored` bits.
struct MatchProbe {
    int offset = 0;
    unsigned char ignored = 0;
    unsigned char value = 0;
};
using MatchProbes = std::array<MatchProbe, 2>;

class PlainMatcher {
public:
    PlainMatcher(std::string_view text, MatchOptions options, WordBounds bounds);

    int Length() const { return static_cast<int>(text_.size()); }
    // Whether `bytes` are the string, whatever stands around them.
    bool Equals(std::string_view bytes) const;
    // The first hit that lies wholly `within`, which begins on a character.
    std::optional<TextRange> Find(const SearchSpan& span, TextRange within) const;

private:
    MatchProbe ProbeAt(int offset) const;
    // The two bytes of the string that text holds least often.
    MatchProbes RarestProbes() const;
    bool MatchesAt(const SearchSpan& span, Offset pos) const;

    std::string text_;
    bool matchCase_;
    bool wholeWord_;
    MatchProbes probes_;
};
