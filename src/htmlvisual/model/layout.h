// The lines and pages of a visual page, and the way between text positions and points.
#pragma once

#include <span>
#include <vector>

#include "htmlvisual/model/line_measure.h"

// A place where the caret can stand.
struct HtwCaret {
    Offset pos = 0;
    // Where a line wraps, `pos` is both its end and the start of the next. This chooses the end.
    bool atLineEnd = false;
    int beyond = 0;  // cells of free space between the end of the line and the caret

    bool operator==(const HtwCaret&) const = default;
};

// The pixel rows from `top` up to `bottom`.
struct Band {
    int top = 0;
    int bottom = 0;
};

enum class FreeCursor { Off, On };

// There is always a line and a page. A text that ends in a line break ends in an empty line.
class HtwLayout {
public:
    static constexpr int kMaxLines = 499;
    static constexpr int kMaxPages = 50;

    HtwLayout(const CHtwTextBuffer& text, const HtwFontTable& fonts,
              const HtwLayoutSettings& settings);

    // The units that were in `range` are now `newLength` bytes. Measures only until the lines start
    // where they did before, and returns the rows that may look different.
    Band Reflow(TextRange range, int newLength);

    const LineMeasure& Measure() const { return measure_; }
    int Width() const { return measure_.Settings().pageWidth; }
    int Height() const { return lines_.empty() ? 0 : lines_.back().Bottom(); }

    const std::vector<HtwLine>& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The text goes on behind the last line.
    bool OverMaxLines() const { return TextGoesOn(); }
    // These give the nearest line for what lies outside all of them.
    int GetLineIndex(Offset pos) const;
    int GetLineIndex(const HtwCaret& caret) const;
    int LineAtY(int y) const;

    // In front of the line's CR LF, or behind its last character.
    HtwCaret GetLineEnd(int line) const;
    bool IsLaidOut(const HtwCaret& caret) const;
    int XFromCaret(const HtwCaret& caret) const;
    HtwCaret CaretFromX(int line, int x, FreeCursor freeCursor) const;

    int PageCount() const { return static_cast<int>(pageStarts_.size()); }
    bool OverMaxPages() const { return overMaxPages_; }
    // The first line of a page; the line count for an empty last page and for the page after the
    // last.
    int GetPageStart(int page) const;
    // Those that fit, which are all of them unless there would be too many pages.
    std::span<const HtwLine> LinesOfPage(int page) const;
    int GetPageTop(int page) const;
    // Down to the top of the next page.
    int GetPageHeight(int page) const;
    int PageAtY(int y) const;
    // Without a last page that begins at the end of the text.
    int PrintedPageCount() const;

private:
    bool TextGoesOn() const;
    bool NeedsLine() const { return LineCount() < kMaxLines && TextGoesOn(); }
    Offset NextStart() const { return lines_.empty() ? 0 : lines_.back().end; }
    void BuildPageTable();

    const CHtwTextBuffer& text_;
    LineMeasure measure_;
    std::vector<HtwLine> lines_;
    std::vector<int> pageStarts_;
    bool overMaxPages_ = false;
};
