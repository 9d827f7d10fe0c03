/*
 * Shows a grid of equal character cells through a scrolling viewport and hands pointer events on
 * as cells. The scroll position is held in firstColumn_ and topRow_; ScrollTo alone changes it,
 * clamps it and copies it to the scroll bars. While the code itself sets the bars,
 * settingScrollBars_ is true, so that scrollContentsBy answers just the user's moves. A new font,
 * extent or window size goes through UpdateScrollBars, which sets the ranges and then has ScrollTo
 * bring the position back into the grid.
 */
#include "text/ui/cell_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

#include "base/units.h"
#include "platform/drawing.h"
#include "platform/qt_text.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "text/ui/document.h"

namespace {

constexpr int kHorizontalStep = 10;
constexpr int kInsertCaretWidth = 2;
constexpr int kOverwriteCaretWidth = 8;
// In tenths of a millimetre; it only keeps a stored value from overflowing a position.
constexpr int kWidestSpacing = 1000;

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 / 8 gives -1,
// not 0, so a point just left of the margin does not count as the first column.
int FloorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

int SpacingToDevice(int pixelsPerInch, int spacing) {
    return TenthMmToDevice(pixelsPerInch, std::clamp(spacing, -kWidestSpacing, kWidestSpacing));
}

}  // namespace

CellWindow::CellWindow(const DisplaySettings& display, QWidget* parent)
    : InputWindow(parent), font_(display.font, g_screenPixelsPerInchY) {
    TakeMetrics(display);
    // The bar stays even when all rows fit, because OnIdleScrollBarAction then turns its actions
    // into caret keys.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(kHorizontalStep);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &CellWindow::OnIdleScrollBarAction);
}

void CellWindow::ApplyDisplay(const DisplaySettings& display) {
    // The font comes first, since TakeMetrics measures it.
    font_ = CellFont(display.font, g_screenPixelsPerInchY);
    TakeMetrics(display);
    UpdateScrollBars();
    viewport()->update();
}

void CellWindow::TakeMetrics(const DisplaySettings& display) {
    const int dpiX = g_screenPixelsPerInchX;
    const int dpiY = g_screenPixelsPerInchY;
    // Negative spacing may use up the whole character. The floor of 1 keeps the divisions by these
    // sizes from dividing by zero.
    charWidth_ = std::max(font_.CharWidth() + SpacingToDevice(dpiX, display.charSpacing), 1);
    lineHeight_ = std::max(font_.Height() + SpacingToDevice(dpiY, display.lineSpacing), 1);
    margin_ = {SpacingToDevice(dpiX, g_leftMarginLM), SpacingToDevice(dpiY, g_topMarginLM)};
}

int CellWindow::VisibleRows() const {
    return std::max(viewport()->height() - margin_.y(), 0) / lineHeight_;
}

int CellWindow::VisibleColumns() const {
    return std::max(viewport()->width() - margin_.x(), 0) / charWidth_;
}

Cell CellWindow::ClientToColRow(QPoint point) const {
    return {firstColumn_ + FloorDivide(point.x() - margin_.x(), charWidth_),
            topRow_ + FloorDivide(point.y() - margin_.y(), lineHeight_)};
}

QPoint CellWindow::ColRowToClient(Cell cell) const {
    return margin_ +
           QPoint((cell.column - firstColumn_) * charWidth_, (cell.row - topRow_) * lineHeight_);
}

QRect CellWindow::BoxToClient(Box cells) const {
    // Rows include both ends, columns exclude the right one. The row behind the whole ones stays
    // in, as it may show in part: with top row 10 and 6 whole rows, rows 0 to 100 become 10 to 16.
    // Cutting the rows first also keeps huge row numbers out of the multiplication.
    const int top = std::max(cells.top, topRow_);
    const int bottom = std::min(cells.bottom, topRow_ + VisibleRows());
    if (top > bottom || cells.left >= cells.right) return {};
    return {ColRowToClient({cells.left, top}),
            QSize((cells.right - cells.left) * charWidth_, (bottom - top + 1) * lineHeight_)};
}

void CellWindow::SetExtent(int columns, int rows) {
    if (columns == columnCount_ && rows == rowCount_) return;
    columnCount_ = columns;
    rowCount_ = rows;
    UpdateScrollBars();
}

void CellWindow::UpdateScrollBars() {
    {
        // A shrinking range can move the bar's value. Without the flag that would scroll the grid
        // while the other bar still has its old range.
        const QScopedValueRollback setting(settingScrollBars_, true);
        // A bar without rows to scroll stays in service, to move the caret.
        verticalScrollBar()->setRange(0, std::max(rowCount_ - VisibleRows(), 1));
        verticalScrollBar()->setPageStep(std::max(VisibleRows(), 1));
        horizontalScrollBar()->setRange(0, std::max(columnCount_ - VisibleColumns(), 0));
        horizontalScrollBar()->setPageStep(std::max(VisibleColumns(), 1));
    }
    ScrollTo({firstColumn_, topRow_});
}

void CellWindow::ScrollTo(Cell topLeft) {
    const Cell old{firstColumn_, topRow_};
    firstColumn_ = std::clamp(topLeft.column, 0, std::max(columnCount_ - VisibleColumns(), 0));
    // With 100 rows and 30 in view the last top row is 70. A window too low for one row counts as
    // having one, so that it stops at row 99 and not behind the end.
    topRow_ = std::clamp(topLeft.row, 0, std::max(rowCount_ - std::max(VisibleRows(), 1), 0));
    {
        // setValue comes back through scrollContentsBy at once. Unguarded, the horizontal call
        // would scroll to the vertical bar's old value and undo topRow_. The bars are set even if
        // the position stays, which returns an idle bar from 1 to 0.
        const QScopedValueRollback setting(settingScrollBars_, true);
        horizontalScrollBar()->setValue(firstColumn_);
        verticalScrollBar()->setValue(topRow_);
    }
    if (old == Cell{firstColumn_, topRow_}) return;
    viewport()->update();
    emit Scrolled();
}

void CellWindow::ScrollToShow(Cell cell, int rowsBelow) {
    Cell topLeft{firstColumn_, topRow_};
    const int rightEdge = firstColumn_ + VisibleColumns();
    if (cell.column > rightEdge) {
        // Moves by at least one step: from column 0 with 80 in view, column 85 gives 10 and column
        // 100 gives 22. In a window 3 columns wide, column 4 would also give 10, so the next line
        // holds the result at the cell itself.
        topLeft.column += std::max(cell.column - rightEdge + 2, kHorizontalStep);
        topLeft.column = std::min(topLeft.column, cell.column);
    } else if (cell.column < firstColumn_) {
        topLeft.column = cell.column - std::min(kHorizontalStep, VisibleColumns());
    }
    const int rows = std::max(VisibleRows() - rowsBelow, 1);
    // With top row 0, 30 rows in view and 2 to keep below, row 35 gives 35 - 28 + 1 = 8, which
    // shows rows 8 to 37. At least one row is counted, or the lower bound would exceed the upper.
    topLeft.row = std::clamp(topRow_, cell.row - rows + 1, cell.row);
    ScrollTo(topLeft);
}

void CellWindow::scrollContentsBy(int /*dx*/, int /*dy*/) {
    if (!settingScrollBars_)
        ScrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

void CellWindow::OnIdleScrollBarAction(int action) {
    // An idle bar rests at the top of a range of 0 to 1, so dragging its slider means going to the
    // end.
    constexpr std::pair<QScrollBar::SliderAction, Qt::Key> kKeys[] = {
        {QScrollBar::SliderSingleStepSub, Qt::Key_Up},
        {QScrollBar::SliderSingleStepAdd, Qt::Key_Down},
        {QScrollBar::SliderPageStepSub, Qt::Key_PageUp},
        {QScrollBar::SliderPageStepAdd, Qt::Key_PageDown},
        {QScrollBar::SliderToMinimum, Qt::Key_Home},
        {QScrollBar::SliderToMaximum, Qt::Key_End},
        {QScrollBar::SliderMove, Qt::Key_End},
    };
    if (CanScrollVertically()) return;
    // The wheel also moves the slider, but without pressing it.
    if (action == QScrollBar::SliderMove && !verticalScrollBar()->isSliderDown()) return;
    for (const auto& [sliderAction, key] : kKeys) {
        if (sliderAction == action) OnKeyDown(key, Qt::NoModifier);
    }
}

void CellWindow::wheelEvent(QWheelEvent* event) {
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier);
    // Small deltas add up until they make a whole step. At 3 lines a notch, a delta of 30 counts
    // 90 of the 120 needed; the next makes 180, which scrolls one row and leaves 60.
    wheelRest_ += (sideways ? event->angleDelta().transposed() : event->angleDelta()) *
                  QApplication::wheelScrollLines();
    const QPoint steps(wheelRest_.x() / QWheelEvent::DefaultDeltasPerStep,
                       wheelRest_.y() / QWheelEvent::DefaultDeltasPerStep);
    wheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    ScrollTo({firstColumn_ - steps.x(), topRow_ - steps.y()});
}

void CellWindow::resizeEvent(QResizeEvent* event) {
    // A caret that was in sight stays so; one that the user scrolled away from is left there.
    const int oldRows = std::max((event->oldSize().height() - margin_.y()) / lineHeight_, 1);
    // The viewport already has its new height, so the old rows are counted from the event and not
    // by VisibleRows.
    const bool caretInSight = caret_.row >= topRow_ && caret_.row - topRow_ < oldRows;
    UpdateScrollBars();
    // Passing the first column as the cell's column leaves the horizontal position alone.
    if (caretInSight) ScrollToShow({firstColumn_, caret_.row});
}

void CellWindow::InvalidateRows(int first, int last) {
    // One column is enough to find the top and height. Rows out of sight give an empty rectangle,
    // which updates nothing.
    const QRect rows = BoxToClient({0, first, 1, last});
    viewport()->update(0, rows.top(), viewport()->width(), rows.height());
}

void CellWindow::InvertCells(QPainter& painter, Box cells) const {
    InvertRect(painter, BoxToClient(cells));
}

void CellWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, ToQColor(g_cabinet.live.form.backgroundColor));
    // Set after the background is filled, so that the fill covers the margins but the cells cannot
    // run into them.
    painter.setClipRect(QRect(margin_, viewport()->rect().bottomRight()));

    // An area in the top margin maps to a row above topRow_, and one below the text to a row
    // behind the last. The bounds leave first > last when there is nothing to paint.
    const int first = std::max(ClientToColRow(area.topLeft()).row, topRow_);
    const int last = std::min(ClientToColRow(area.bottomLeft()).row, rowCount_ - 1);
    if (first <= last) PaintRows(painter, first, last);
    PaintCaret(painter, g_cabinet.live.form.textColor, g_cabinet.live.form.backgroundColor);
}

int CellWindow::CaretWidth() const {
    return g_overwriteMode ? kOverwriteCaretWidth : kInsertCaretWidth;
}

InputWindow::CaretShape CellWindow::GetCaretShape() const {
    const QSize size(CaretWidth(), std::min(font_.Height(), lineHeight_));
    return {{ColRowToClient(caret_), size}, font_.Font()};
}

void CellWindow::PlaceCaret(Cell cell, CaretLook look) {
    // Must come before caret_ changes, while GetCaretShape still gives the old place.
    InvalidateCaret();
    caret_ = cell;
    OnCaretPlaced(look);
}

std::vector<Cell> CellWindow::CellsOfTyped(std::string_view bytes) const {
    std::vector<Cell> cells;
    for (int column = 0; column <= std::ssize(bytes); ++column)
        cells.push_back({caret_.column + column, caret_.row});
    return cells;
}

std::vector<QRect> CellWindow::PlaceComposition(std::span<const ComposedChar> chars) const {
    std::string bytes;
    for (const ComposedChar& composed : chars) bytes += composed.bytes;
    const std::vector<Cell> cells = CellsOfTyped(bytes);
    const int height = GetCaretShape().rect.height();
    std::vector<QRect> boxes;
    std::size_t byte = 0;
    for (const ComposedChar& composed : chars) {
        const auto width = static_cast<int>(composed.bytes.size()) * charWidth_;
        // Cells are indexed by byte: characters of 2 and 1 bytes use cells 0 and 2, and the
        // closing box of no width uses cell 3. An override of CellsOfTyped must therefore return
        // one cell more than there are bytes.
        boxes.emplace_back(ColRowToClient(cells[byte]), QSize(width, height));
        byte += composed.bytes.size();
    }
    boxes.emplace_back(ColRowToClient(cells[byte]), QSize(0, height));
    return boxes;
}

// The right edge of an area comes into sight first, so that the left one wins.
void CellWindow::ScrollIntoView(std::span<const QRect> areas) {
    std::vector<Cell> cells;
    // All areas are converted before any scrolling, because they are viewport positions and the
    // first scroll changes what those mean.
    for (const QRect& area : areas) {
        const Cell left = ClientToColRow(area.topLeft());
        cells.push_back({ClientToColRow({area.right() + 1, area.top()}).column, left.row});
        cells.push_back(left);
    }
    for (const Cell cell : cells) ScrollToShow(cell, RowsKeptBelow());
}

void CellWindow::OnPress(QPoint point, Qt::KeyboardModifiers modifiers) {
    OnLButtonDown(ClientToColRow(point), modifiers);
}

bool CellWindow::OnDoubleClick(QPoint point, Qt::KeyboardModifiers modifiers) {
    return OnLButtonDblClk(ClientToColRow(point), modifiers);
}
