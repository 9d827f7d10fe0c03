/*
 * Finds the next hit below or above a selection, or all the hits, within one area of a text. The
 * area is searched as a span of its own, so positions are moved into its offsets first and hits
 * are moved back at the end. A word expression is tested against the whole area before any hit is
 * looked for. The one-way searches retry over the whole area when nothing lies ahead.
 */
#include "text/model/text_search.h"

#include <algorithm>

namespace {

using Hit = std::optional<TextRange>;

TextRange Moved(TextRange range, int distance) {
    return {range.begin + distance, range.end + distance};
}

// Its offsets count from the start of the area.
class AreaSearch {
public:
    AreaSearch(std::string_view area, const TextMatcher& matcher)
        : span_{area}, matcher_(matcher) {}

    // The multi-word search finds nothing in an area that does not satisfy its expression.
    bool Qualifies() const {
        const WordMatcher* words = matcher_.Words();
        // Without an "and", a single hit satisfies the expression, so the extra pass over the area
        // is spared.
        if (words == nullptr || !words->NeedsSeveralWords()) return true;
        WordMatcher::Presence present;
        words->MarkWordsPresent(span_, span_.Whole(), present);
        return words->EvaluateWordExpression(present);
    }

    Hit Down(TextRange from) const {
        const Offset start = StartBelow(from);
        Hit hit = First({start, span_.Length()});
        // An empty hit at the caret would keep the search on the spot, so it looks again from one
        // character further.
        if (hit && from.IsEmpty() && *hit == from)
            hit = First({span_.NextChar(start), span_.Length()});
        return hit || start == 0 ? hit : First(span_.Whole());
    }

    Hit Up(TextRange from) const {
        // A selection that begins outside the area leaves nothing before offset 0, so the search
        // goes straight to the last hit of the area.
        const Offset start = Contains(from.begin) ? from.begin : 0;
        const Hit hit = LastBefore(start);
        // The limit is one more than the length so that an empty hit at the very end counts too.
        return hit ? hit : LastBefore(span_.Length() + 1);
    }

    std::vector<TextRange> All() const {
        std::vector<TextRange> hits;
        for (Offset pos = 0; const Hit hit = First({pos, span_.Length()});) {
            pos = After(*hit);
            // An empty hit that touches the hit before it is dropped: of 0..1, an empty one at 1
            // and an empty one at 2, the middle one goes.
            if (!hit->IsEmpty() || hits.empty() || hits.back().end != hit->begin) {
                hits.push_back(*hit);
            }
        }
        return hits;
    }

private:
    bool Contains(Offset pos) const { return pos >= 0 && pos <= span_.Length(); }
    Offset After(TextRange hit) const { return hit.IsEmpty() ? span_.NextChar(hit.end) : hit.end; }

    Hit First(TextRange within) const {
        // Stepping past an empty hit at the end can put the start beyond it; no hit here is what
        // ends the loops.
        if (within.begin > within.end) return std::nullopt;
        const Hit hit = matcher_.Find(span_, within);
        return hit ? Hit(span_.WithWholeLineEnds(*hit)) : hit;
    }

    // A selection that is an earlier hit is passed over.
    Offset StartBelow(TextRange from) const {
        if (!Contains(from.begin)) return 0;
        if (from.IsEmpty()) return from.begin;
        // A regular expression may match anew inside the selection, so only its first character is
        // passed over.
        if (matcher_.Regex() != nullptr) return span_.NextChar(from.begin);
        if (!Contains(from.end)) return from.begin;
        // With the plain string "foo" and "foobar" selected, the search starts at the selection's
        // begin and still finds the "foo" in it.
        const bool passed =
            matcher_.Words() != nullptr || matcher_.Plain()->Equals(span_.Part(from));
        return passed ? from.end : from.begin;
    }

    // A plain string has to begin before `limit`; anything else has to end there too.
    Hit LastBefore(Offset limit) const {
        // For a string of 3 bytes and a limit of 10, the overhang is 2: a hit at 9 may end at 12.
        const int overhang = matcher_.Plain() != nullptr ? matcher_.Plain()->Length() - 1 : 0;
        const Offset end = std::min(limit + overhang, span_.Length());
        Hit last;
        for (Offset pos = 0; const Hit hit = First({pos, end});) {
            if (hit->begin >= limit) break;
            last = hit;
            // Words and plain strings step by one character, so that overlapping hits count: "aa"
            // in "aaa" is found at 0 and at 1.
            pos = matcher_.Regex() != nullptr ? After(*hit) : span_.NextChar(hit->begin);
        }
        return last;
    }

    SearchSpan span_;
    const TextMatcher& matcher_;
};

}  // namespace

bool CanBeSearchArea(const CTextBuffer& text, TextRange selection) {
    if (selection.Length() > static_cast<int>(kMaxFindLength) + 1) return true;
    const std::string bytes = text.CopyOut(selection);
    // No more than `kMaxFindLength` + 1 bytes get this far, which keeps the copy small.
    if (bytes.find('\r') != bytes.npos) return true;
    // Its last character has to begin beyond the length of a find string.
    return bytes.size() > kMaxFindLength && SearchSpan{bytes}.IsCharStart(kMaxFindLength);
}

Hit SearchText(const CTextBuffer& text, TextRange area, const TextMatcher& matcher, TextRange from,
               SearchDirection direction) {
    const AreaSearch search(text.View(area), matcher);
    if (!search.Qualifies()) return std::nullopt;
    // With an area that begins at 100, a caret at 130 becomes 30, and one at 90 becomes -10, which
    // the search takes as outside.
    from = Moved(from, -area.begin);
    const Hit hit = direction == SearchDirection::Down ? search.Down(from) : search.Up(from);
    return hit ? Hit(Moved(*hit, area.begin)) : hit;
}

std::vector<TextRange> FindAll(const CTextBuffer& text, TextRange area,
                               const TextMatcher& matcher) {
    const AreaSearch search(text.View(area), matcher);
    if (!search.Qualifies()) return {};
    std::vector<TextRange> hits = search.All();
    for (TextRange& hit : hits) hit = Moved(hit, area.begin);
    return hits;
}
