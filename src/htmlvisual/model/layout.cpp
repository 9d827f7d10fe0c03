/*
 * Cuts a text into lines and the lines into pages, and converts between text positions, pixel
 * coordinates and pages. Each line starts where the one above ends, both in the text and in
 * height, so lookups can search the lines by either key. After an edit, Reflow measures the lines
 * near it and takes over old ones further down, shifted. The page table holds line indices, so it
 * is rebuilt whenever the lines change.
 */
#include "htmlvisual/model/layout.h"

#include <algorithm>

namespace {

// Where a line wraps can depend on the first unit of the line after the next.
constexpr int kLinesAffectedAbove = 2;

// The last of the sorted lines whose `key` is at most `value`, else the first.
int LastLineUpTo(const std::vector<HtwLine>& lines, int HtwLine::*key, int value) {
    const auto after = std::ranges::upper_bound(lines, value, {}, key);
    return std::max(0, static_cast<int>(after - lines.begin()) - 1);
}

}  // namespace

HtwLayout::HtwLayout(const CHtwTextBuffer& text, const HtwFontTable& fonts,
                     const HtwLayoutSettings& settings)
    : text_(text), measure_(text, fonts, settings) {
    while (NeedsLine()) lines_.push_back(measure_.MeasureLine(NextStart(), Height()));
    BuildPageTable();
}

// The text must already hold the new bytes, while `range` and the lines still describe the old
// ones.
Band HtwLayout::Reflow(TextRange range, int newLength) {
    const int growth = newLength - range.Length();
    const int oldHeight = Height();
    const int first = std::max(0, GetLineIndex(range.begin) - kLinesAffectedAbove);
    const std::vector<HtwLine> old(lines_.begin() + first, lines_.end());
    lines_.resize(first);

    Band changed{Height(), Height()};
    auto reusable = std::ranges::lower_bound(old, range.end, {}, &HtwLine::start);
    while (NeedsLine()) {
        const Offset start = NextStart();
        const int top = Height();
        while (reusable != old.end() && reusable->start + growth < start) ++reusable;
        // Replacing 3 bytes by 5 gives a growth of 2, so an old line from 40 fits once a new one
        // starts at 42. Its text lies behind the edit, so only its offsets and its top can move.
        if (reusable != old.end() && reusable->start + growth == start) {
            const HtwLine& line = *reusable++;
            lines_.push_back({start, line.end + growth, line.height, line.fontHeight, top});
            if (top != line.top) changed.bottom = Height();
        } else {
            const HtwLine& line = lines_.emplace_back(measure_.MeasureLine(start, top));
            // Ending before the edit is not enough, since the line may now wrap elsewhere; its
            // whole record must be among the old ones. While such lines follow one another from
            // the first, the band starts below them.
            const bool untouched =
                line.end <= range.begin && std::ranges::find(old, line) != old.end();
            if (untouched && changed.top == top) changed.top = Height();
            changed.bottom = Height();
        }
    }
    if (Height() < oldHeight) changed.bottom = oldHeight;
    BuildPageTable();
    return changed;
}

bool HtwLayout::TextGoesOn() const {
    if (lines_.empty()) return true;
    const HtwLine& last = lines_.back();
    // A break at the end calls for one more, empty line. That line follows the break too, and the
    // test for content keeps it from asking for another.
    return last.end < text_.Length() || (last.end > last.start && text_.FollowsBreak(last.end));
}

int HtwLayout::GetLineIndex(Offset pos) const {
    return LastLineUpTo(lines_, &HtwLine::start, pos);
}

int HtwLayout::GetLineIndex(const HtwCaret& caret) const {
    const bool staysAbove = caret.atLineEnd && !text_.FollowsBreak(caret.pos);
    return GetLineIndex(staysAbove ? caret.pos - 1 : caret.pos);
}

int HtwLayout::LineAtY(int y) const {
    return LastLineUpTo(lines_, &HtwLine::top, y);
}

HtwCaret HtwLayout::GetLineEnd(int line) const {
    const HtwLine& record = lines_[line];
    // The empty last line follows a break that belongs to the line above, so stepping back would
    // leave the line.
    if (record.end > record.start && text_.FollowsBreak(record.end)) {
        return {text_.PrevCharPos(record.end)};
    }
    return {.pos = record.end, .atLineEnd = record.end < text_.Length()};
}

bool HtwLayout::IsLaidOut(const HtwCaret& caret) const {
    return caret.pos <= GetLineEnd(LineCount() - 1).pos;
}

int HtwLayout::XFromCaret(const HtwCaret& caret) const {
    const int line = GetLineIndex(caret);
    const Offset stop = std::min(caret.pos, GetLineEnd(line).pos);
    return measure_.GetSpanWidth(lines_[line].start, stop) +
           caret.beyond * measure_.FreeCellWidth();
}

HtwCaret HtwLayout::CaretFromX(int line, int x, FreeCursor freeCursor) const {
    HtwCaret end = GetLineEnd(line);
    int left = 0;
    for (Offset pos = lines_[line].start; pos < end.pos; pos = text_.NextCharPos(pos)) {
        // The left half of a character puts the caret before it: at left 30 and width 10, an x of
        // 34 does, but 35 goes on.
        if (x < left + measure_.GetCharWidth(pos, left) / 2) return {pos};
        left += measure_.GetCharAdvance(pos, left);
    }
    if (freeCursor == FreeCursor::On) {
        const int cell = measure_.FreeCellWidth();
        // Rounds to the nearest cell: with cells of 8, 4 pixels give 0 and 5 give 1. The limits
        // keep the caret within the page width and never in front of the line's end.
        const int nearest = (x - left + (cell - 1) / 2) / cell;
        end.beyond = std::max(0, std::min(nearest, (Width() - left) / cell));
    }
    return end;
}

// A page takes its first line even when that alone is too tall.
void HtwLayout::BuildPageTable() {
    const int pageHeight = measure_.Settings().pageHeight;
    pageStarts_.assign(1, 0);
    const auto used = [this](int line) {
        return lines_[line].Bottom() - lines_[pageStarts_.back()].top;
    };
    for (int line = 1; line < LineCount(); ++line) {
        if (used(line) > pageHeight) pageStarts_.push_back(line);
    }
    // Five lines of 20 just fill a page of 100, so a page without lines follows, marked by the
    // line count.
    if (used(LineCount() - 1) == pageHeight) pageStarts_.push_back(LineCount());
    overMaxPages_ = PageCount() > kMaxPages;
    // The lines of the dropped pages remain, so the last page kept now runs to the last line until
    // LinesOfPage trims it.
    if (overMaxPages_) pageStarts_.resize(kMaxPages);
}

int HtwLayout::GetPageStart(int page) const {
    return page < PageCount() ? pageStarts_[page] : LineCount();
}

std::span<const HtwLine> HtwLayout::LinesOfPage(int page) const {
    auto lines = std::span(lines_).first(GetPageStart(page + 1)).subspan(GetPageStart(page));
    const int bottom = GetPageTop(page) + measure_.Settings().pageHeight;
    while (lines.size() > 1 && lines.back().Bottom() > bottom)
        lines = lines.first(lines.size() - 1);
    return lines;
}

int HtwLayout::GetPageTop(int page) const {
    const int line = GetPageStart(page);
    return line < LineCount() ? lines_[line].top : Height();
}

int HtwLayout::GetPageHeight(int page) const {
    if (page + 1 >= PageCount()) return measure_.Settings().pageHeight;
    return GetPageTop(page + 1) - GetPageTop(page);
}

int HtwLayout::PageAtY(int y) const {
    int page = PageCount() - 1;
    while (page > 0 && GetPageTop(page) > y) --page;
    return page;
}

int HtwLayout::PrintedPageCount() const {
    const int line = pageStarts_.back();
    // An empty text has one page, which starts at the end of the text, so it prints none.
    const bool lastIsEmpty = line == LineCount() || lines_[line].start == text_.Length();
    return lastIsEmpty ? PageCount() - 1 : PageCount();
}
