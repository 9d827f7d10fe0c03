/*
 * Keeps a ruler aligned with its edit window and supplies the measures of ticks and numbers. A
 * caret move reaches FollowCaret, which requests a repaint of the old mark and the new one. A
 * derived ruler then calls PaintCaretCell while painting, and that stores the rectangle for the
 * next comparison.
 */
#include "text/ui/ruler.h"

#include <QPainter>

#include "base/units.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "shell/model/settings.h"
#include "text/ui/edit_window.h"

namespace {

constexpr int kNumberPoints = 7;
// In 0.1 mm.
constexpr int kLongTick = 35;
constexpr int kMediumTick = 25;
constexpr int kShortTick = 15;

}  // namespace

Ruler::Ruler(CQuenzEV& window, QWidget* view)
    : QWidget(view),
      window_(window),
      numberFont_(CreateTableFont(TableFace::Arial, kNumberPoints)),
      numberMetrics_(numberFont_),
      numberAscent_(numberMetrics_.ascent()),
      wideDigits_(numberMetrics_.horizontalAdvance("50") > 2 * numberMetrics_.averageCharWidth()) {
    // Qt no longer clears the background, so a derived paintEvent must fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive without a pressed button too, or CLineBar could not change its cursor on
    // hovering.
    setMouseTracking(true);
    connect(&window, &CQuenzEV::CaretMoved, this, &Ruler::FollowCaret);
}

QPoint Ruler::Origin() const {
    const QPoint corner = window_.ColRowToClient({window_.FirstColumn(), window_.TopRow()});
    return mapFromParent(window_.viewport()->mapTo(parentWidget(), corner));
}

void Ruler::FollowCaret() {
    const QRect cell = CaretCell();
    if (cell == paintedCaretCell_) return;
    // paintedCaretCell_ is not replaced here. It names what is on the screen, which changes only
    // with the next paint, however many moves come before it.
    update(paintedCaretCell_);
    update(cell);
}

void Ruler::PaintCaretCell(QPainter& painter, ColorRef color) {
    paintedCaretCell_ = CaretCell();
    painter.fillRect(paintedCaretCell_, ToQColor(color));
}

int Ruler::LongTick() {
    return TickLength(0);
}

int Ruler::ShortTick() {
    return TickLength(1);
}

int Ruler::TickLength(int index) {
    // Index 20 gives 3.5 mm, 15 gives 2.5 mm and 7 gives 1.5 mm. The test for ten comes first,
    // since multiples of ten are multiples of five as well.
    const int length = index % 10 == 0 ? kLongTick : index % 5 == 0 ? kMediumTick : kShortTick;
    return TenthMmToDevice(g_screenPixelsPerInchY, length);
}

void Ruler::DrawNumber(QPainter& painter, QPoint corner, int number, int room) const {
    // Laying text out is the costly part of a paint, and a moving caret exposes little.
    const int width = NumberWidth(number, 0);
    // Twice the width and the ascent is more than the digits need, so a number that touches the
    // clip is not skipped.
    const QRect bounds(corner, QSize(2 * width, 2 * numberAscent_));
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(bounds)) return;
    painter.save();
    painter.setFont(numberFont_);
    painter.setPen(ToQColor(kBlack));
    painter.translate(corner);
    // Scaling follows the move to the corner, so the left edge stays in place: a width of 30 in a
    // room of 20 shrinks to two thirds.
    if (width > room) painter.scale(double(std::max(room, 1)) / width, 1);
    painter.drawText(0, numberAscent_, QString::number(number));
    painter.restore();
}

int Ruler::NumberWidth(int number, int allowance) const {
    // The digits of most fonts are wider than their average character.
    return numberMetrics_.horizontalAdvance(QString::number(number)) +
           (wideDigits_ && !g_rulerFontFlag ? allowance : 0);
}
