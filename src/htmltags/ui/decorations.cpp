/*
 * Paints the shading behind characters and the lines under or through them. Each function turns
 * the kind into an index into its own table and draws what the entry describes, while the
 * distances of the lines come from g_htmlMode.
 */
#include "htmltags/ui/decorations.h"

#include <QPainter>
#include <array>

#include "htmltags/model/html_mode.h"

namespace {

// The defaults describe a single thin, solid line below the text, so a table entry names only what
// differs.
struct Underline {
    Qt::PenStyle pen = Qt::SolidLine;
    int width = 1;
    bool doubled = false;
    bool throughMiddle = false;
};

// Both tables begin with kind 1.
constexpr std::array kHatchPatterns = {Qt::SolidPattern,     Qt::BDiagPattern, Qt::CrossPattern,
                                       Qt::DiagCrossPattern, Qt::FDiagPattern, Qt::HorPattern,
                                       Qt::VerPattern};

constexpr std::array<Underline, 6> kUnderlines = {{{},
                                                   {.width = 2},
                                                   {Qt::DotLine},
                                                   {Qt::DashLine},
                                                   {.doubled = true},
                                                   {.doubled = true, .throughMiddle = true}}};

}  // namespace

void DrawShading(QPainter& painter, const QRect& area, int kind, const QColor& color) {
    // Kinds count from 1, so kind 7 is the last pattern, at index 6, and 0 draws nothing.
    if (kind < 1 || kind > std::ssize(kHatchPatterns)) return;
    painter.fillRect(area, QBrush(color, kHatchPatterns[kind - 1]));
}

void DrawUnderline(QPainter& painter, const QRect& text, int kind, const QColor& color,
                   int strikeY) {
    if (kind < 1 || kind > std::ssize(kUnderlines)) return;
    const Underline& line = kUnderlines[kind - 1];
    painter.setPen(QPen(color, line.width, line.pen));
    // The offset is measured upwards from the lower edge: a top of 10, a height of 20 and an
    // offset of 2 give 28.
    int y = line.throughMiddle ? strikeY : text.top() + text.height() - g_htmlMode.underlineOffset;
    painter.drawLine(text.left(), y, text.right(), y);
    if (!line.doubled) return;
    y += g_htmlMode.doubleUnderlineGap;
    painter.drawLine(text.left(), y, text.right(), y);
}
