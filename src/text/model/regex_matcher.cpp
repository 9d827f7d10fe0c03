#include "text/model/regex_matcher.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "text/model/width_conversion.h"

namespace {

thread_local long t_charactersRead = 0;

}  // namespace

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
    for (std::size_t i = pattern_.elements.size(); i-- > 0;) {
        if (!pattern_.elements[i].repeats) continue;
        repeats_.set(i);
        repeating_.push_back(i);
    }
    lineFilter_ = FindLineFilter();
}

long RegexMatcher::CharactersRead() {
    return t_charactersRead;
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
    Offset pos = within.begin;
    for (; pos <= within.end;) {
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
    t_charactersRead += std::max(pos - within.begin, 0);
    return hit;
}

// For each place, the elements from which the rest of the pattern matches the text from there on,
// and whether the pattern may end there, follow from those of the next character's place. A hit
// begins where the whole pattern matches.
void RegexMatcher::MarkHitStarts(const SearchSpan& span, TextRange within,
                                 std::vector<bool>& marks) const {
    const auto places = static_cast<std::size_t>(std::max(within.Length(), 0)) + 1;
    if (singleBytes_.empty()) {
        marks.assign(places, false);
        return;
    }
    // First the places where a character begins, as `Find` steps from one to the next.
    marks.assign(places, !span.leadBytes);
    if (span.leadBytes) {
        for (Offset pos = within.begin; pos <= within.end; pos += span.CharAt(pos).size)
            marks[static_cast<std::size_t>(pos - within.begin)] = true;
    }
    t_charactersRead += within.Length();

    const std::size_t count = pattern_.elements.size();
    ElementSet after;  // of the next character's place
    bool mayEndAfter = false;
    Offset afterPos = -1;
    for (Offset pos = within.end; pos >= within.begin; --pos) {
        auto mark = marks[static_cast<std::size_t>(pos - within.begin)];
        if (!mark) continue;
        const bool mayEnd = pattern_.anchor != RegexAnchor::LineEnd || span.IsLineEnd(pos);
        ElementSet here;
        // No hit takes the character at the end, nor one that reaches beyond it.
        const SpanChar character = span.CharAt(pos);
        if (pos < within.end && pos + character.size == afterPos) {
            ElementSet once = after >> 1;
            if (mayEndAfter && count > 0) once.set(count - 1);
            here = ElementsMatching(character) & ((once & ~repeats_) | (after & repeats_));
        }
        // A repeated element may take no character.
        for (const std::size_t i : repeating_) {
            if (i + 1 < count ? here[i + 1] : mayEnd) here.set(i);
        }
        const bool begins = count == 0 ? mayEnd : here[0];
        mark = begins && MayStartAt(span, pos);
        after = here;
        mayEndAfter = mayEnd;
        afterPos = pos;
    }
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

// The longest run of elements that each stand once for one single-byte character that only folds
// to itself, when no element takes a line end.
std::optional<PlainMatcher> RegexMatcher::FindLineFilter() const {
    if (singleBytes_.empty() || !options_.widthDistinction) return std::nullopt;
    for (const char lineEnd : {'\r', '\n'}) {
        if (singleBytes_[static_cast<unsigned char>(lineEnd)].any()) return std::nullopt;
    }
    std::string longest;
    std::string run;
    for (const RegexElement& element : pattern_.elements) {
        const bool isByte = !element.repeats && !element.negated && element.ranges.empty() &&
                            element.singles.size() == 1 && element.singles.front() >= 0x20 &&
                            element.singles.front() < 0x7F;
        if (isByte) {
            run += static_cast<char>(element.singles.front());
            if (run.size() > longest.size()) longest = run;
        } else {
            run.clear();
        }
    }
    if (longest.empty()) return std::nullopt;
    return PlainMatcher(longest, {.matchCase = options_.matchCase}, WordBounds::Ignore);
}

bool RegexMatcher::MayStartAt(const SearchSpan& span, Offset pos) const {
    // No line follows the last line end.
    if (pos == span.Length() && pos > 0 && span.IsLineStart(pos)) return false;
    return pattern_.anchor != RegexAnchor::LineStart || span.IsLineStart(pos);
}
