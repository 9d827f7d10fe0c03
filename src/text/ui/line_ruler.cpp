/*
 * Draws the text rows beside the edit window, as a scale of ticks or as line numbers, and turns
 * presses and drags into selections of whole rows. Painting finds the exposed rows with RowFromY,
 * places them with TickY and lays the caret's mark on top. The mouse handlers keep the pointer's
 * height in pointerY_, and SelectToPointer reads it, called by press, move and timer alike.
 * g_figureRuler picks one of the two looks, and both the width and the painting depend on it.
 */
#include "text/ui/line_ruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "base/units.h"
#include "platform/cell_font.h"
#include "platform/command_widgets.h"
#include "platform/qt_text.h"
#include "shell/model/settings.h"
#include "text/ui/edit_window.h"

namespace {

// In 0.1 mm.
constexpr int kScaleWidth = 80;
constexpr int kRoomBesideNumbers = 15;

constexpr int kNumberDigits = 5;
// Right of the white line at the left edge.
constexpr int kNumberLeft = 1;
constexpr int kNumberInterval = 5;
constexpr std::chrono::milliseconds kDragInterval{50};

QCursor RowSelectionCursor() {
    constexpr int kSize = 24;
    // The hot spot lies near the top right corner of the 24 pixel image, not at its centre.
    constexpr QPoint kTip(21, 1);
    return QCursor(NamedIcon("line_bar_cursor").pixmap(kSize), kTip.x(), kTip.y());
}

}  // namespace

CLineBar::CLineBar(CQuenzEV& window, QWidget* view) : Ruler(window, view) {
    // A scroll shifts every row, so the whole ruler is repainted and not only the caret's mark.
    connect(&window, &CQuenzEV::Scrolled, this, qOverload<>(&QWidget::update));
    dragTimer_.setInterval(kDragInterval);
    connect(&dragTimer_, &QTimer::timeout, this, &CLineBar::SelectToPointer);
}

int CLineBar::Width() const {
    // With characters 8 pixels wide at 96 pixels an inch, five digits take 40 pixels or about 106
    // tenths of a millimetre. With 15 added, that is about 46 pixels, and one more for the black
    // line at Foot().
    const int digits = kNumberDigits * Window().DisplayFont().CharWidth();
    const int tenths = g_figureRuler
                           ? kRoomBesideNumbers + PixelsToTenthMm(g_screenPixelsPerInchX, digits)
                           : kScaleWidth;
    return TenthMmToDevice(g_screenPixelsPerInchX, tenths) + 1;
}

int CLineBar::NumberRoom() const {
    // At least 1, because PaintLineNumbers scales by this width and a very narrow ruler would give
    // zero or less.
    return std::max(Foot() - ShortTick() - kNumberLeft, 1);
}

int CLineBar::TickY(int row) const {
    return Origin().y() + (row - Window().TopRow()) * Window().GetLineHeight();
}

int CLineBar::RowFromY(int y) const {
    // The ruler and the viewport have different origins, so y passes through the parent's
    // coordinates, which both can be mapped to. Heights above the first row of the text end up as
    // row 0.
    const QPoint inViewport =
        Window().viewport()->mapFrom(parentWidget(), mapToParent(QPoint(0, y)));
    return std::max(Window().ClientToColRow(inViewport).row, 0);
}

QRect CLineBar::CaretCell() const {
    const int row = Window().Caret().row;
    // A caret out of view gives an empty rectangle, which paints nothing and compares equal to the
    // next empty one.
    if (row < Window().TopRow() || row > RowFromY(height())) return {};
    // Starts a pixel below the row's top and ends before Foot() - 1, so the tick's black line and
    // the grey line stay visible.
    return {Foot() - ShortTick(), TickY(row) + 1, ShortTick() - 1, Window().GetLineHeight() - 1};
}

void CLineBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(g_lineBackColorref));
    painter.fillRect(0, 0, 1, height(), ToQColor(kWhite));
    if (!g_figureRuler) painter.fillRect(Foot() - 1, 0, 1, height(), ToQColor(kGrey));
    painter.fillRect(Foot(), 0, 1, height(), ToQColor(kBlack));

    // The backgrounds above cover the full height, but rows are drawn only from the first visible
    // cell down. The clip is therefore set after them.
    const QRect exposed = event->rect() & rect().adjusted(0, Origin().y(), 0, 0);
    painter.setClipRect(exposed);
    const int first = std::max(RowFromY(exposed.top()), Window().TopRow());
    if (g_figureRuler) {
        PaintLineNumbers(painter, first, RowFromY(exposed.bottom()));
    } else {
        // A number stands above its tick, and so reaches into the rows before it.
        PaintScale(painter, std::max(first - 1, Window().TopRow()),
                   RowFromY(exposed.bottom() + NumberAscent()));
    }
    PaintCaretCell(painter, g_lineCursorColorref);
}

void CLineBar::PaintScale(QPainter& painter, int first, int last) const {
    const int pitch = Window().GetLineHeight();
    for (int row = first, y = TickY(first); row <= last; ++row, y += pitch) {
        const int length = TickLength(row);
        // With Foot() at 40 and a length of 6, the tick covers pixels 34 to 38 and leaves the grey
        // line at 39 alone.
        painter.fillRect(Foot() - length, y, length - 1, 1, ToQColor(kBlack));
        painter.fillRect(Foot() - length, y + 1, length - 1, 1, ToQColor(kWhite));
        if (row % kNumberInterval != 0) continue;

        // Rows count from 0, so the tick on top of row 5 ends the fifth line, and the 5 above it
        // stands beside that line. Row 0 has nothing above it: it shows 1, below its tick.
        const int number = std::max(row, 1);
        const int x =
            std::max(Foot() - ShortTick() - NumberWidth(number, ShortTick()), kNumberLeft);
        DrawNumber(painter, {x, row == 0 ? y + 1 : y - NumberAscent()}, number, NumberRoom());
    }
}

void CLineBar::PaintLineNumbers(QPainter& painter, int first, int last) const {
    const CellFont& font = Window().DisplayFont();
    for (int row = first, y = TickY(first); row <= last; ++row, y += Window().GetLineHeight()) {
        const std::string number = std::to_string(row + 1);
        const int width = static_cast<int>(number.size()) * font.CharWidth();
        painter.save();
        painter.translate(std::max(Foot() - ShortTick() - width, kNumberLeft), y);
        // A number too wide starts at kNumberLeft and is squeezed to end where the ticks begin: 48
        // pixels in a room of 42 are scaled by 0.875. The save and restore keep this from the next
        // row.
        if (width > NumberRoom()) painter.scale(double(NumberRoom()) / width, 1);
        CellPainter(painter, font, font.CharWidth()).DrawBytes({0, 0}, number, kBlack);
        painter.restore();
    }
}

void CLineBar::mousePressEvent(QMouseEvent* event) {
    pointerY_ = event->pos().y();
    if (event->button() != Qt::LeftButton || pointerY_ < Origin().y()) return;
    Window().setFocus();
    // Shift extends the selection that is there, but a box selection is dropped even then.
    // Clearing has to come before SelectToPointer, which only extends.
    if (!(event->modifiers() & Qt::ShiftModifier) || Window().BoxSelection()) {
        Window().ClearSelection();
    }
    SelectToPointer();
    dragTimer_.start();
}

void CLineBar::mouseMoveEvent(QMouseEvent* event) {
    pointerY_ = event->pos().y();
    // A move without the left button means that the drag is over, even if its release never
    // arrived here.
    if (!(event->buttons() & Qt::LeftButton)) dragTimer_.stop();
    // Above the first row nothing is selected at once, but during a drag the timer goes on and
    // uses the new pointerY_.
    if (pointerY_ < Origin().y()) return unsetCursor();

    // Qt sets this attribute along with a cursor and clears it in unsetCursor, so the pixmap is
    // not built again for every move.
    if (!testAttribute(Qt::WA_SetCursor)) setCursor(RowSelectionCursor());
    if (dragTimer_.isActive()) SelectToPointer();
}

void CLineBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragTimer_.stop();
}

void CLineBar::SelectToPointer() {
    Window().ExtendLineSelection(RowFromY(pointerY_));
}
