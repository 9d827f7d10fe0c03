// A find string, made ready for whichever of the three matchers its options call for.
#pragma once

#include <variant>

#include "text/model/plain_matcher.h"
#include "text/model/regex_matcher.h"
#include "text/model/word_matcher.h"

// How a string is read when its options do not call for the pattern matcher.
enum class PlainReading { Literal, WholeWord, MultiWord };

class TextMatcher {
public:
    TextMatcher(std::string_view find, MatchOptions options,
                PlainReading reading = PlainReading::Literal)
        : matcher_(Choose(find, options, reading)) {}

    // Two of the three are null.
    const PlainMatcher* Plain() const { return std::get_if<PlainMatcher>(&matcher_); }
    const RegexMatcher* Regex() const { return std::get_if<RegexMatcher>(&matcher_); }
    const WordMatcher* Words() const { return std::get_if<WordMatcher>(&matcher_); }

    bool IsMalformed() const { return Regex() != nullptr && Regex()->IsMalformed(); }

    // The first hit that lies wholly `within`, which begins on a character.
    std::optional<TextRange> Find(const SearchSpan& span, TextRange within) const {
        return std::visit([&](const auto& matcher) { return matcher.Find(span, within); },
                          matcher_);
    }

private:
    using AnyMatcher = std::variant<PlainMatcher, RegexMatcher, WordMatcher>;

    static AnyMatcher Choose(std::string_view find, MatchOptions options, PlainReading reading) {
        if (options.NeedsRegexEngine()) return RegexMatcher(find, options);
        if (reading == PlainReading::MultiWord) return WordMatcher(find, options);
        const bool wholeWord = reading == PlainReading::WholeWord;
        return PlainMatcher(find, options, wholeWord ? WordBounds::WholeWord : WordBounds::Ignore);
    }

    AnyMatcher matcher_;
};
