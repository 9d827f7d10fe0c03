// The geometry of single characters and single lines of a visual page, in screen pixels.
#pragma once

#include "htmlvisual/model/attributed_text.h"
#include "htmlvisual/model/font_table.h"

struct HtwLayoutSettings {
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
    int pageWidth = 0;   // pixels
    int pageHeight = 0;  // pixels
    int tabWidth = 1;    // pixels
    bool wordWrap = false;
    // Tenths of a millimetre for each step.
    int charIntervalUnit = 0;
    int lineIntervalUnit = 0;
    int vertIntervalUnit = 0;
};

struct HtwLine {
    Offset start = 0;
    Offset end = 0;      // behind its CR LF, if it has one
    int height = 0;      // with the line spacing
    int fontHeight = 0;  // of its tallest font
    int top = 0;

    int Bottom() const { return top + height; }
    bool operator==(const HtwLine&) const = default;
};

class LineMeasure {
public:
    LineMeasure(const CHtwTextBuffer& text, const HtwFontTable& fonts,
                const HtwLayoutSettings& settings)
        : text_(text), fonts_(fonts), settings_(settings) {}

    const HtwLayoutSettings& Settings() const { return settings_; }

    // Without the letter spacing. A tab that stands at `x` runs to the next stop.
    int GetCharWidth(Offset pos, int x) const;
    int GetCharAdvance(Offset pos, int x) const;
    // From the start of a line up to `end`.
    int GetSpanWidth(Offset lineStart, Offset end) const;
    int GetCharHeight(Offset pos) const { return MetricsAt(pos).height; }
    // From the top of its line to the top of the character.
    int GetVerticalOffset(Offset pos, const HtwLine& line) const;
    // The farthest that a raised, lowered or squeezed character can reach out of its line.
    int MaxOverhang() const;
    // The width of a step in the free space behind a line.
    int FreeCellWidth() const;

    // A line depends only on the text from its start on. At the end of the text it is empty.
    HtwLine MeasureLine(Offset start, int top) const;

private:
    const HtwFontMetrics& MetricsAt(Offset pos) const {
        return fonts_.Metrics(text_.AttributesAt(pos).font);
    }
    int VerticalShift(int steps) const;
    Offset FindLineEnd(Offset start) const;
    Offset FindWrapPosition(Offset start, Offset overflow) const;

    const CHtwTextBuffer& text_;
    const HtwFontTable& fonts_;
    HtwLayoutSettings settings_;
};
