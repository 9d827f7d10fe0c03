// The multi-word search: a find string such as «cat or dog and "big bird"» finds any of its words,
// but only in a text that satisfies the whole expression.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "text/model/match_options.h"
#include "text/model/search_span.h"

// At most `maxWords` words. Blanks separate them outside double quotes, and two quotes in a row
// stand for one. An empty word ends the list.
std::vector<std::string> SplitSearchWords(std::string_view text, std::size_t maxWords);

class WordMatcher {
public:
    static constexpr std::size_t kMaxWords = 20;
    using Presence = std::bitset<kMaxWords>;

    WordMatcher(std::string_view find, MatchOptions options);

    // The first place `within` where any of the words stands.
    std::optional<TextRange> Find(const SearchSpan& span, TextRange within) const;

    // False when any one word satisfies the expression, so that `Find` alone decides.
    bool NeedsSeveralWords() const;
    void MarkWordsPresent(const SearchSpan& span, TextRange within, Presence& present) const;
    // Strictly from left to right: "and" binds no tighter than "or".
    bool EvaluateWordExpression(const Presence& present) const;

private:
    enum class Connector { Or, And };
    struct Word {
        Connector connector;  // with all that stands before it
        std::string text;
    };

    void ParseWordConnectors(const std::vector<std::string>& words);
    Offset NextCandidate(const SearchSpan& span, Offset pos, Offset end) const;
    bool StandsAt(const Word& word, const SearchSpan& span, TextRange rest) const;

    bool matchCase_;
    std::vector<Word> words_;
    std::bitset<256> firstBytes_;
};
