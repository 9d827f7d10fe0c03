/*
 * Splits a find string into words joined by "and" or "or", and finds the places where one of them
 * stands. A table of first bytes skips most places cheaply before the words are compared in full.
 * For an expression with "and", the caller first marks which words occur in the area and then
 * evaluates the expression on those marks.
 */
#include "text/model/word_matcher.h"

#include <algorithm>

#include "base/ascii.h"

namespace {

constexpr std::size_t kMaxWordLength = 255;

std::string TakeWord(std::string_view& rest) {
    std::string word;
    // Blanks end a word except within quotes, and a doubled quote stands for one quote character
    // in either state. So "a b" in quotes is one word.
    for (bool quoted = false; !rest.empty() && (quoted || rest[0] != ' '); rest.remove_prefix(1)) {
        if (rest.starts_with("\"\"")) {
            word += '"';
            rest.remove_prefix(1);
        } else if (rest[0] == '"') {
            quoted = !quoted;
        } else {
            word += rest[0];
        }
    }
    // A word that is too long comes back empty, which ends the list in the caller: it and all
    // after it are ignored.
    return word.size() <= kMaxWordLength ? word : std::string();
}

}  // namespace

std::vector<std::string> SplitSearchWords(std::string_view text, std::size_t maxWords) {
    std::vector<std::string> words;
    while (words.size() < maxWords) {
        std::string word = TakeWord(text);
        if (word.empty()) break;
        words.push_back(std::move(word));
        while (text.starts_with(' ')) text.remove_prefix(1);
    }
    return words;
}

WordMatcher::WordMatcher(std::string_view find, MatchOptions options)
    : matchCase_(options.matchCase) {
    ParseWordConnectors(SplitSearchWords(find, kMaxWords));
    for (const Word& word : words_) {
        // Both cases are set even when case matters. The table only rules places out; the full
        // comparison decides.
        firstBytes_.set(static_cast<unsigned char>(ToAsciiLower(word.text[0])));
        firstBytes_.set(static_cast<unsigned char>(ToAsciiUpper(word.text[0])));
    }
}

// Everything from the first missing connector on is ignored.
void WordMatcher::ParseWordConnectors(const std::vector<std::string>& words) {
    // Evaluation starts from false, so the first word needs an "or" to count by itself.
    if (!words.empty()) words_.push_back({Connector::Or, words[0]});
    // Connectors are at the odd places. One at the end has no word after it and is left out: "a
    // and" looks for "a".
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        const bool isAnd = EqualsNoCase(words[i], "and");
        if (!isAnd && !EqualsNoCase(words[i], "or")) break;
        words_.push_back({isAnd ? Connector::And : Connector::Or, words[i + 1]});
    }
}

std::optional<TextRange> WordMatcher::Find(const SearchSpan& span, TextRange within) const {
    for (Offset pos = within.begin; (pos = NextCandidate(span, pos, within.end)) < within.end;
         pos += span.CharAt(pos).size) {
        // The first listed word that fits wins: for "a or ab", the hit in "ab" is just "a".
        for (const Word& word : words_) {
            if (StandsAt(word, span, {pos, within.end})) {
                return TextRange{pos, pos + static_cast<int>(word.text.size())};
            }
        }
    }
    return std::nullopt;
}

bool WordMatcher::NeedsSeveralWords() const {
    return std::ranges::count(words_, Connector::And, &Word::connector) > 0;
}

void WordMatcher::MarkWordsPresent(const SearchSpan& span, TextRange within,
                                   Presence& present) const {
    // Marks already in `present` stay, and the pass ends early once all words are marked.
    while (present.count() < words_.size()) {
        const std::optional<TextRange> hit = Find(span, within);
        if (!hit) break;
        within.begin = hit->begin;
        // One word may be the start of another.
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (StandsAt(words_[i], span, within)) present.set(i);
        }
        // Goes on by one character instead of the whole hit, since words may overlap: "abc" holds
        // both "ab" and "bc".
        within.begin += span.CharAt(within.begin).size;
    }
}

bool WordMatcher::EvaluateWordExpression(const Presence& present) const {
    bool result = false;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        // Strictly from left to right, with no precedence: "a or b and c" means (a or b) and c,
        // which is false when only "a" is present.
        result =
            words_[i].connector == Connector::And ? result && present[i] : result || present[i];
    }
    return result;
}

Offset WordMatcher::NextCandidate(const SearchSpan& span, Offset pos, Offset end) const {
    while (pos < end && !firstBytes_[static_cast<unsigned char>(span.At(pos))]) {
        // Steps by whole characters, so a trail byte is never taken for the start of a word.
        pos += span.CharAt(pos).size;
    }
    return pos;
}

// Only single-byte letters fold here.
bool WordMatcher::StandsAt(const Word& word, const SearchSpan& span, TextRange rest) const {
    // The word is read with the lead bytes of the searched span, so that both divide into
    // characters alike.
    const SearchSpan text{word.text, LineEnds::CrLfOnly, span.leadBytes};
    if (text.Length() > rest.Length()) return false;
    for (Offset i = 0; i < text.Length();) {
        const SpanChar wanted = text.CharAt(i);
        const CharCode found = span.CharAt(rest.begin + i).code;
        const bool folds = !matchCase_ && wanted.size == 1;
        if (folds ? FoldCase(found) != FoldCase(wanted.code) : found != wanted.code) return false;
        i += wanted.size;
    }
    return true;
}
