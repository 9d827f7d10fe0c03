/*
 * Finds where a line ends, how high it is, and how wide and where its characters are. MeasureLine
 * takes the end from FindLineEnd, which adds up advances and asks FindWrapPosition when word wrap
 * is on, and then gathers the fonts and line spacing of the units in between. The width of a tab
 * depends on its x, so sums must run from the start of the line.
 */
#include "htmlvisual/model/line_measure.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/units.h"

namespace {

constexpr int kMaxVerticalSteps = 3;
constexpr int kMaxSpacingSteps = 7;

// `size` changed by some steps of `unit`; it shrinks by no more than its half.
int Spaced(int size, int steps, int unit, int pixelsPerInch) {
    if (steps == 0) return size;
    // A size of 21 stops at 11, so a size above zero stays above zero.
    return size + std::max(TenthMmToDevice(pixelsPerInch, steps * unit), -(size / 2));
}

}  // namespace

int LineMeasure::GetCharWidth(Offset pos, int x) const {
    const char first = text_.ByteAt(pos);
    // With stops every 40 pixels, a tab at 50 is 30 wide and one at 80 is 40 wide.
    if (first == '\t') return settings_.tabWidth - x % settings_.tabWidth;
    return MetricsAt(pos).CharWidth(first);
}

int LineMeasure::GetCharAdvance(Offset pos, int x) const {
    // A tab takes no letter spacing, or it would miss its stop.
    const int steps = text_.ByteAt(pos) == '\t' ? 0 : text_.AttributesAt(pos).LetterSteps();
    return Spaced(GetCharWidth(pos, x), steps, settings_.charIntervalUnit,
                  settings_.pixelsPerInchX);
}

int LineMeasure::GetSpanWidth(Offset lineStart, Offset end) const {
    int x = 0;
    for (Offset pos = lineStart; pos < end; pos = text_.NextCharPos(pos))
        x += GetCharAdvance(pos, x);
    return x;
}

int LineMeasure::GetVerticalOffset(Offset pos, const HtwLine& line) const {
    const CharAttributes& attributes = text_.AttributesAt(pos);
    const int room = line.fontHeight - GetCharHeight(pos);
    const Placement placement = attributes.GetPlacement();
    if (placement == Placement::Normal) return room;
    // With 10 pixels of room the three cases give 0, 10 and 5, and the steps shift the character
    // from there.
    const int base = placement == Placement::Superscript ? 0
                     : placement == Placement::Subscript ? room
                                                         : room / 2;
    return base + VerticalShift(attributes.VerticalSteps());
}

int LineMeasure::MaxOverhang() const {
    return VerticalShift(kMaxVerticalSteps) +
           TenthMmToDevice(settings_.pixelsPerInchY, kMaxSpacingSteps * settings_.lineIntervalUnit);
}

int LineMeasure::VerticalShift(int steps) const {
    return TenthMmToDevice(settings_.pixelsPerInchY, steps * settings_.vertIntervalUnit);
}

int LineMeasure::FreeCellWidth() const {
    // CaretFromX divides by this, so it must not be zero.
    return std::max(1, fonts_.Metrics(0).maxCharWidth / 2);
}

HtwLine LineMeasure::MeasureLine(Offset start, int top) const {
    HtwLine line{.start = start, .end = FindLineEnd(start), .top = top};
    int extra = 0;
    int reduction = 0;
    const auto include = [&](const CharAttributes& attributes) {
        line.fontHeight = std::max(line.fontHeight, fonts_.Metrics(attributes.font).height);
        extra = std::max(extra, attributes.LineSteps());
        reduction = std::max(reduction, -attributes.LineSteps());
    };
    // An empty line has no unit to take a font from, so the default attributes give it its height.
    if (start == line.end) include({});
    for (Offset pos = start; pos < line.end; pos = text_.NextCharPos(pos)) {
        include(text_.AttributesAt(pos));
    }
    // Both values count from zero, so units with 2 and -3 steps in one line give -1.
    line.height = Spaced(line.fontHeight, extra - reduction, settings_.lineIntervalUnit,
                         settings_.pixelsPerInchY);
    return line;
}

// A line keeps its first unit and its CR LF, however wide they are.
Offset LineMeasure::FindLineEnd(Offset start) const {
    int x = 0;
    for (Offset pos = start; pos < text_.Length(); pos = text_.NextCharPos(pos)) {
        if (text_.IsBreak(pos)) return text_.NextCharPos(pos);
        x += GetCharAdvance(pos, x);
        // Without the test for the first unit, one wider than the page would give an empty line,
        // and the next line would start at the same place.
        if (x > settings_.pageWidth && pos > start) {
            return settings_.wordWrap ? FindWrapPosition(start, pos) : pos;
        }
    }
    return text_.Length();
}

// A word that `overflow` would cut moves to the next line, unless that leaves one unit or none.
Offset LineMeasure::FindWrapPosition(Offset start, Offset overflow) const {
    if (!IsAsciiAlnum(text_.ByteAt(overflow))) return overflow;
    // In "ab cdef" with the overflow at 5, the walk back meets the blank at 2, so the next line
    // starts at 3.
    for (Offset pos = text_.PrevCharPos(overflow); pos > start; pos = text_.PrevCharPos(pos)) {
        if (!IsAsciiAlnum(text_.ByteAt(pos))) return text_.NextCharPos(pos);
    }
    return overflow;
}
