// Finds a literal string.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "text/model/match_options.h"
#include "text/model/search_span.h"

enum class WordBounds { Ignore, WholeWord };

class PlainMatcher {
public:
    PlainMatcher(std::string_view text, MatchOptions options, WordBounds bounds);

    int Length() const { return static_cast<int>(text_.size()); }
    // Whether `bytes` are the string, whatever stands around them.
    bool Equals(std::string_view bytes) const;
    // The first hit that lies wholly `within`, which begins on a character.
    std::optional<TextRange> Find(const SearchSpan& span, TextRange within) const;

private:
    // A byte that every hit has at `offset`, apart from the `ignored` bits.
    struct Probe {
        int offset = 0;
        unsigned char ignored = 0;
        unsigned char value = 0;
    };

    Probe ProbeAt(int offset) const;
    Offset NextCandidate(const SearchSpan& span, Offset from, Offset limit) const;
    bool MatchesAt(const SearchSpan& span, Offset pos) const;

    std::string text_;
    bool matchCase_;
    bool wholeWord_;
    std::array<Probe, 3> probes_;
};
