#include "text/model/regex_matcher.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "text/model/width_conversion.h"

// All the attempts at a match that are under way. Two that have got equally far in the pattern have
// the same future, so for each element only the start of the earliest one waiting there is kept.
class RegexMatcher::Attempts {
public:
    static constexpr Offset kNone = std::numeric_limits<Offset>::max();

    explicit Attempts(const std::vector<RegexElement>& elements) : elements_(elements) {
        starts_.fill(kNone);
    }

    bool IsEmpty() const { return used_ == 0; }
    // The start of the earliest attempt that has got through the whole pattern.
    Offset Complete() const { return starts_[elements_.size()]; }

    void Begin(Offset pos) { Enter(0, pos); }

    // Moves on by a character that the `matching` elements take. Attempts that began after `latest`
    // are given up.
    void Advance(const ElementSet& matching, Offset latest) {
        // Backwards, because an attempt only ever moves to a later element.
        for (std::size_t i = std::exchange(used_, 0); i-- > 0;) {
            const Offset start = std::exchange(starts_[i], kNone);
            if (start > latest || i == elements_.size() || !matching[i]) continue;
            Enter(elements_[i].repeats ? i : i + 1, start);
        }
    }

private:
    // An attempt may pass over repeated elements without taking a character.
    void Enter(std::size_t i, Offset start) {
        for (; start < starts_[i]; ++i) {
            starts_[i] = start;
            used_ = std::max(used_, i + 1);
            if (i == elements_.size() || !elements_[i].repeats) break;
        }
    }

    const std::vector<RegexElement>& elements_;
    std::array<Offset, kMaxFindLength + 1> starts_;
    std::size_t used_ = 0;  // no attempt waits at this element or a later one
};

RegexMatcher::RegexMatcher(std::string_view pattern, MatchOptions options) : options_(options) {
    if (pattern.size() > kMaxFindLength) return;
    const auto compiled =
        options.regularExpression ? RegexCompile(pattern) : LiteralPattern(pattern);
    malformed_ = !compiled;
    if (!compiled || (compiled->elements.empty() && compiled->anchor == RegexAnchor::None)) return;

    pattern_ = *compiled;
    for (RegexElement& element : pattern_.elements) {
        for (CharCode& single : element.singles) single = Fold(single);
        for (auto& range : element.ranges) range = {Fold(range.first), Fold(range.second)};
    }
    for (CharCode code = 0; code <= 0xFF; ++code) singleBytes_.push_back(ElementsMatching(code));
}

bool RegexMatcher::HasRepeat() const {
    return std::ranges::any_of(pattern_.elements, &RegexElement::repeats);
}

// Without groups or alternatives, a later attempt cannot overtake an earlier one without meeting
// it. So the first attempt to complete is the leftmost, and its greedy match is its longest.
std::optional<TextRange> RegexMatcher::Find(const SearchSpan& span, TextRange within) const {
    if (singleBytes_.empty()) return std::nullopt;
    Attempts attempts(pattern_.elements);
    std::optional<TextRange> hit;
    for (Offset pos = within.begin; pos <= within.end;) {
        if (attempts.IsEmpty()) {
            if (hit) break;
            pos = SkipToFirstElement(span, pos, within.end);
        }
        if (!hit && MayStartAt(span, pos)) attempts.Begin(pos);
        if (attempts.Complete() != Attempts::kNone &&
            (pattern_.anchor != RegexAnchor::LineEnd || span.IsLineEnd(pos))) {
            hit = TextRange{attempts.Complete(), pos};
        }
        const SpanChar character = span.CharAt(pos);
        attempts.Advance(ElementsMatching(character), hit ? hit->begin : pos);
        pos += character.size;
    }
    return hit;
}

CharCode RegexMatcher::Fold(CharCode code) const {
    if (!options_.widthDistinction && code > 0xFF) {
        if (const auto single = HalfWidthOf(code)) code = static_cast<unsigned char>(*single);
    }
    return options_.matchCase ? code : FoldCase(code);
}

RegexMatcher::ElementSet RegexMatcher::ElementsMatching(CharCode code) const {
    code = Fold(code);
    const auto holds = [code](const auto& range) {
        return range.first <= code && code <= range.second;
    };
    ElementSet matching;
    for (std::size_t i = 0; i < pattern_.elements.size(); ++i) {
        const RegexElement& element = pattern_.elements[i];
        const bool listed = std::ranges::count(element.singles, code) > 0 ||
                            std::ranges::any_of(element.ranges, holds);
        matching[i] = listed != element.negated;
    }
    return matching;
}

RegexMatcher::ElementSet RegexMatcher::ElementsMatching(SpanChar character) const {
    return character.size == 1 ? singleBytes_[character.code] : ElementsMatching(character.code);
}

// Passes quickly over the single bytes with which no match can begin.
Offset RegexMatcher::SkipToFirstElement(const SearchSpan& span, Offset pos, Offset end) const {
    if (pattern_.elements.empty() || pattern_.elements.front().repeats) return pos;
    for (; pos < end; ++pos) {
        const SpanChar character = span.CharAt(pos);
        if (character.size > 1 || singleBytes_[character.code][0]) break;
    }
    return pos;
}

bool RegexMatcher::MayStartAt(const SearchSpan& span, Offset pos) const {
    // No line follows the last line end.
    if (pos == span.Length() && pos > 0 && span.IsLineStart(pos)) return false;
    return pattern_.anchor != RegexAnchor::LineStart || span.IsLineStart(pos);
}
