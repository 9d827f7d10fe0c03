/*
 * Draws the column scale above the edit window and lets the mouse drag the wrap column. TickX and
 * ColumnFromPoint convert between columns and pixels by the window's scroll position and character
 * width. A press on the wrap marker sets dragColumn_, moves update it and paintEvent shows it as a
 * second marker; the text keeps its layout until the release hands the clamped column to the
 * document.
 */
#include "text/ui/column_ruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "base/units.h"
#include "platform/qt_text.h"
#include "shell/model/cabinet_settings.h"
#include "shell/model/settings.h"
#include "text/ui/edit_window.h"

namespace {

constexpr int kHeight = 40;  // 0.1 mm
constexpr int kNumberInterval = 10;
constexpr int kWideDigitAllowance = 2;

// The black line at the bottom. Ticks stand on the grey line above it.
int Foot() {
    return TenthMmToDevice(g_screenPixelsPerInchY, kHeight);
}

// A tick and the line to its right.
QRect TickRect(int x, int length) {
    // The height stops short of the grey line: with the foot at 40, a length of 10 covers 30 to
    // 38, and the grey line lies at 39.
    return {x, Foot() - length, 2, length - 1};
}

}  // namespace

CRulerBar::CRulerBar(CQuenzEV& window, QWidget* view) : Ruler(window, view) {
    connect(&window, &CQuenzEV::Scrolled, this, [this] {
        // Scrolled also comes for vertical moves, which leave this ruler as it is. firstColumn_
        // serves just for this comparison; painting asks the window.
        if (std::exchange(firstColumn_, Window().FirstColumn()) != Window().FirstColumn()) update();
    });
}

int CRulerBar::Height() {
    // The black line itself lies at Foot(), hence one pixel more.
    return Foot() + 1;
}

int CRulerBar::WrapColumn() const {
    return Window().Rows().Layout().foldWidth;
}

int CRulerBar::TickX(int column) const {
    return Origin().x() + (column - Window().FirstColumn()) * Window().GetCharWidth();
}

int CRulerBar::ColumnFromPoint(QPoint point) const {
    // The pixel just before a tick already counts as its column: with characters 8 wide, offset 15
    // gives column 2, whose tick is at 16.
    return Window().FirstColumn() + (point.x() - Origin().x() + 1) / Window().GetCharWidth();
}

bool CRulerBar::HitTestWrapMarker(QPoint point) const {
    // A wrap column scrolled off to the left cannot be grabbed, even where its position still
    // falls on the ruler.
    return WrapColumn() >= Window().FirstColumn() &&
           TickRect(TickX(WrapColumn()), LongTick()).contains(point);
}

QRect CRulerBar::CaretCell() const {
    const int column = Window().Caret().column;
    if (column < Window().FirstColumn()) return {};
    const int belowNumbers = Foot() - LongTick() - 1 + NumberAscent();
    // Starts below the digits where they reach under the short ticks, but leaves at least one
    // pixel of height above the grey line.
    const int top = std::min(std::max(Foot() - ShortTick(), belowNumbers), Foot() - 2);
    return {TickX(column) + 1, top, Window().GetCharWidth() - 1, Foot() - 1 - top};
}

void CRulerBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.fillRect(rect(), ToQColor(g_rulerBackColorref));
    PaintEdges(painter);
    PaintScale(painter);
    PaintCaretCell(painter, g_rulerCursorColorref);
    // dragColumn_ is not clamped, so the marker disappears while the pointer is outside the range.
    // The release still takes the nearest allowed column.
    if (dragColumn_ && kColumnsRange.Contains(*dragColumn_)) {
        painter.fillRect(TickRect(TickX(*dragColumn_), LongTick()), ToQColor(kMaroon));
    }
}

void CRulerBar::PaintEdges(QPainter& painter) const {
    painter.fillRect(0, 0, width(), 1, ToQColor(kWhite));
    int footStart = 0;
    if (const int lineRulerWidth = Window().x(); lineRulerWidth > 0) {
        painter.fillRect(0, 0, 1, height(), ToQColor(kWhite));
        // Rulers of one colour run into each other at the corner.
        footStart = g_rulerBackColorref == g_lineBackColorref ? lineRulerWidth - 1 : 1;
    }
    painter.fillRect(footStart, Foot() - 1, width(), 1, ToQColor(kGrey));
    painter.fillRect(footStart, Foot(), width(), 1, ToQColor(kBlack));
}

void CRulerBar::PaintScale(QPainter& painter) const {
    const int first = Window().FirstColumn();
    const int pitch = Window().GetCharWidth();
    const int left = Origin().x();
    const QRect exposed = painter.clipBoundingRect().toAlignedRect();
    const int numberTop = Foot() - LongTick() - 1;

    for (int column = first, x = left; x <= width(); ++column, x += pitch) {
        if (const QRect tick = TickRect(x, TickLength(column)); tick.intersects(exposed)) {
            const bool wraps = column == WrapColumn();
            painter.fillRect(tick, ToQColor(wraps ? kRed : kWhite));
            // The rectangle is two pixels wide: the black covers the left one and leaves a white
            // edge on the right. The wrap marker stays red across both.
            if (!wraps) painter.fillRect(tick.adjusted(0, 0, -1, 0), ToQColor(kBlack));
        }
    }
    // A second pass, so that no later tick is painted over a number. Columns count from 0 but
    // numbers from 1: the 10 stands left of the tick at column 10, over the tenth cell, while the
    // 1 has no room there and goes to the right.
    for (int column = first, x = left; x <= width(); ++column, x += pitch) {
        if (column == 0) {
            DrawNumber(painter, {x + 1, numberTop}, 1);
        } else if (column % kNumberInterval == 0) {
            DrawNumber(painter, {x - NumberWidth(column, kWideDigitAllowance), numberTop}, column);
        }
    }
}

void CRulerBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !HitTestWrapMarker(event->pos())) return;
    dragColumn_ = WrapColumn();
    update();
}

void CRulerBar::mouseMoveEvent(QMouseEvent* event) {
    setCursor(dragColumn_ || HitTestWrapMarker(event->pos()) ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (!dragColumn_) return;
    dragColumn_ = ColumnFromPoint(event->pos());
    update();
}

void CRulerBar::mouseReleaseEvent(QMouseEvent* event) {
    // The exchange ends the drag and tells whether there was one. It tests the optional and not
    // its number, so a drag at column 0 counts too.
    if (event->button() != Qt::LeftButton || !std::exchange(dragColumn_, std::nullopt)) return;
    update();
    const int column =
        std::clamp(ColumnFromPoint(event->pos()), kColumnsRange.min, kColumnsRange.max);
    // Applying lays out the whole text again, so a marker dropped where it was does nothing.
    if (column != WrapColumn()) Window().Doc().ApplyViewSettings(column);
}
