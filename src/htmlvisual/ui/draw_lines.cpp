/*
 * Paints lines character by character. DrawLines makes one LinePainter for all the lines; for each
 * character it gives the glyph to the CellPainter of that font, then paints shading, underline
 * and, on the screen, the Enter or Tab mark. The cell painters live as long as the LinePainter, so
 * glyphs of all fonts come out at the end of DrawLines, and a caller may paint over them only
 * after it returns.
 */
#include "htmlvisual/ui/draw_lines.h"

#include <QPainter>
#include <algorithm>
#include <map>

#include "htmltags/model/html_mode.h"
#include "htmltags/ui/decorations.h"
#include "platform/drawing.h"
#include "platform/qt_text.h"

namespace {

constexpr int kMarkLength = 8;

// The characters appear when it ends, over all shadings, underlines and marks.
class LinePainter {
public:
    LinePainter(QPainter& painter, const CHtwDoc& document, const LineMeasure& measure,
                Medium medium)
        : painter_(painter), document_(document), measure_(measure), medium_(medium) {}

    void DrawLine(const HtwLine& line);

private:
    ColorRef CharColor(const CharAttributes& attributes) const;
    QColor IndexedColor(int index) const;
    CellPainter& PainterOf(int fontSlot);
    void DrawDecorations(const CharAttributes& attributes, const QRect& cell, const HtwLine& line);
    void DrawMark(Offset pos, const QRect& cell);

    QPainter& painter_;
    const CHtwDoc& document_;
    const LineMeasure& measure_;
    Medium medium_;
    // Both references are initialised from document_, which must stay declared above them.
    const CHtwTextBuffer& text_ = document_.Model().Text();
    const CHtwPageAttributes& page_ = document_.Model().Page();
    // One for each font slot met. A map does not move its elements, so what PainterOf returned
    // stays valid while others are added.
    std::map<int, CellPainter> fontPainters_;
};

void LinePainter::DrawLine(const HtwLine& line) {
    const LineMeasure& measure = measure_;
    int x = 0;
    for (Offset pos = line.start; pos < line.end; pos = text_.NextCharPos(pos)) {
        const CharAttributes& attributes = text_.AttributesAt(pos);
        const QRect cell(x, line.top + measure.GetVerticalOffset(pos, line),
                         measure.GetCharAdvance(pos, x), measure.GetCharHeight(pos));
        PainterOf(attributes.font)
            .DrawChar(cell.topLeft(), text_.CodeAt(pos), CharColor(attributes));
        // In a break, `mark` holds a BreakKind and not an underline, so a break must not be
        // decorated.
        if (!text_.IsBreak(pos)) DrawDecorations(attributes, cell, line);
        if (medium_ == Medium::Screen) DrawMark(pos, cell);
        x += cell.width();
    }
}

// On the screen the page's link colour goes before the character's own. A colour of 0 stands for
// the page's text colour.
ColorRef LinePainter::CharColor(const CharAttributes& attributes) const {
    if (attributes.link != 0 && medium_ == Medium::Screen) return page_.values.link.color;
    return attributes.color == 0 ? page_.TextColor() : attributes.color;
}

QColor LinePainter::IndexedColor(int index) const {
    return ToQColor(index == 0 ? page_.TextColor()
                               : GetTableColor(static_cast<std::uint16_t>(index)));
}

// Makes the painter at the first use of a slot and returns the same one afterwards.
CellPainter& LinePainter::PainterOf(int fontSlot) {
    if (const auto found = fontPainters_.find(fontSlot); found != fontPainters_.end())
        return found->second;
    const CellFont& font = document_.DisplayFonts().Get(document_.Model().Fonts().Font(fontSlot));
    return fontPainters_
        .try_emplace(fontSlot, painter_, font, font.CharWidth(), CodePage::ShiftJis932)
        .first->second;
}

void LinePainter::DrawDecorations(const CharAttributes& attributes, const QRect& cell,
                                  const HtwLine& line) {
    if (const Decoration shading = Decoration::Unpack(attributes.shading); shading.style != 0) {
        // Shading fills the full height of the line, while the underline below is placed by its
        // font height, which leaves out the rest of the line.
        DrawShading(painter_, QRect(cell.left(), line.top, cell.width(), line.height),
                    shading.style, IndexedColor(shading.colorIndex));
    }
    if (const Decoration underline = Decoration::Unpack(attributes.mark); underline.style != 0) {
        // The last argument is the row just above the middle of the cell: with a top of 40 and a
        // height of 20 it is 40 + 10 - 1 = 49.
        DrawUnderline(painter_, QRect(cell.left(), line.top, cell.width(), line.fontHeight),
                      underline.style, IndexedColor(underline.colorIndex),
                      cell.top() + cell.height() / 2 - 1);
    }
}

void LinePainter::DrawMark(Offset pos, const QRect& cell) {
    const bool isEnter = text_.IsBreak(pos) && g_htmlMode.displayEnter != 0;
    const bool isTab = text_.ByteAt(pos) == '\t' && g_htmlMode.displayTab != 0;
    if (!isEnter && !isTab) return;

    painter_.setPen(IndexedColor(isTab ? g_htmlMode.tabColor : g_htmlMode.enterColor));
    const QPoint left(cell.left(), cell.top() + cell.height() / 2);
    // The arrow stays inside a narrow cell: one 5 wide gives an end 4 to the right of `left`, one
    // 20 wide is held to 8 and gives 7.
    const QPoint right = left + QPoint(std::min(cell.width(), kMarkLength) - 1, 0);
    if (isTab) {
        DrawArrowLine(painter_, left, right);
    } else if (BreakKind{text_.AttributesAt(pos).mark} == BreakKind::Tag) {
        // A Tag break points down to the bottom of its cell; any other break points left.
        const QPoint tip(cell.left() + cell.width() / 2, cell.bottom());
        DrawArrowLine(painter_, tip - QPoint(0, std::min(cell.height(), kMarkLength)), tip);
    } else {
        DrawArrowLine(painter_, right, left);
    }
}

}  // namespace

void DrawLines(QPainter& painter, const CHtwDoc& document, const LineMeasure& measure,
               std::span<const HtwLine> lines, Medium medium) {
    LinePainter linePainter(painter, document, measure, medium);
    for (const HtwLine& line : lines) linePainter.DrawLine(line);
}
