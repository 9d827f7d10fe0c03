// What the edit window and the hex view share: a scrolling grid of character cells.
#pragma once

#include "platform/cell_font.h"
#include "platform/input_window.h"
#include "text/model/positions.h"

struct DisplaySettings;

class CellWindow : public InputWindow {
    Q_OBJECT

public:
    using Box = ::Box;  // hides the frame shape of that name

    CellWindow(const DisplaySettings& display, QWidget* parent);

    const CellFont& DisplayFont() const { return font_; }
    int GetCharWidth() const { return charWidth_; }
    int GetLineHeight() const { return lineHeight_; }

    int TopRow() const { return topRow_; }
    int FirstColumn() const { return firstColumn_; }
    // Those that fit whole.
    int VisibleRows() const;
    int VisibleColumns() const;
    bool IsRowVisible(int row) const { return row >= topRow_ && row - topRow_ < VisibleRows(); }
    // False while all rows fit.
    bool CanScrollVertically() const { return rowCount_ > VisibleRows(); }
    // Both go as far as the scroll range lets them.
    void ScrollToRow(int topRow) { ScrollTo({firstColumn_, topRow}); }
    void ScrollToColumn(int firstColumn) { ScrollTo({firstColumn, topRow_}); }

    // The cell under a point of the viewport, which may lie outside the grid on any side.
    Cell ClientToColRow(QPoint point) const;
    // The cell's top left corner in the viewport.
    QPoint ColRowToClient(Cell cell) const;

signals:
    void Scrolled();

protected:
    // Takes the font, the spacings and the margins anew.
    void ApplyDisplay(const DisplaySettings& display);
    // The size of the grid. The scroll position is brought into it.
    void SetExtent(int columns, int rows);
    // Scrolls as little as it can, and keeps `rowsBelow` rows between the cell and the bottom edge.
    void ScrollToShow(Cell cell, int rowsBelow = 0);
    // The rows that the caret keeps below it when the window scrolls to it.
    virtual int RowsKeptBelow() const { return 0; }
    // Where bytes typed at the caret would stand: the cell of each byte, and last the cell behind
    // them. By default they run on along the caret's row.
    virtual std::vector<Cell> CellsOfTyped(std::string_view bytes) const;
    void PlaceCaret(Cell cell, CaretLook look);
    // Both rows are included; any numbers are safe.
    void InvalidateRows(int first, int last);
    QRect BoxToClient(Box cells) const;
    // Shows cells that have just been painted as selected.
    void InvertCells(QPainter& painter, Box cells) const;

    // Paints rows of the grid. The background is filled, and the painter is clipped to the margins.
    virtual void PaintRows(QPainter& painter, int first, int last) = 0;
    // The cells are those of `ClientToColRow`. While the pointer is outside, `OnDrag` repeats.
    virtual void OnLButtonDown(Cell cell, Qt::KeyboardModifiers modifiers) = 0;
    virtual void OnDrag(Cell cell) = 0;
    // False when it is just another press.
    virtual bool OnLButtonDblClk(Cell /*cell*/, Qt::KeyboardModifiers /*modifiers*/) {
        return false;
    }
    virtual int CaretWidth() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CaretShape GetCaretShape() const override;
    std::vector<QRect> PlaceComposition(std::span<const ComposedChar> chars) const override;
    void ScrollIntoView(std::span<const QRect> areas) override;
    void OnPress(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void OnDragTo(QPoint point) override { OnDrag(ClientToColRow(point)); }
    bool OnDoubleClick(QPoint point, Qt::KeyboardModifiers modifiers) override;

    void TakeMetrics(const DisplaySettings& display);
    void ScrollTo(Cell topLeft);
    void UpdateScrollBars();
    // While all rows fit, the vertical bar's actions go to `OnKeyDown` as caret keys.
    void OnIdleScrollBarAction(int action);

    CellFont font_;
    int charWidth_ = 1;
    int lineHeight_ = 1;
    QPoint margin_;

    int columnCount_ = 0;
    int rowCount_ = 0;
    int firstColumn_ = 0;
    int topRow_ = 0;
    bool settingScrollBars_ = false;
    QPoint wheelRest_;

    Cell caret_;
};
