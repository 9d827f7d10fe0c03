/*
 * Keeps a caret as both a cell and a text offset, beside a selection that is either a stream
 * between two offsets or a box between two cells. Starting one kind clears the other, and stream
 * ends are moved to character starts. After an edit, `Follow` carries all of this over by means of
 * the row index, which must already describe the changed text. `Reinitialize` instead drops the
 * selection and finds the cell again from the offset.
 */
#include "text/model/caret.h"

#include <algorithm>

void TextCaret::MoveTo(Cell cell) {
    MoveVertically(cell);
    desiredCol_ = cell.column;
}

void TextCaret::MoveTo(Offset pos) {
    MoveTo(rows_->ColRowFromPos(rows_->CharStart(pos)));
    // Text beyond the last row has no cell, but commands still work their way through it.
    offset_ = rows_->CharStart(pos);
    beyondRowEnd_ = false;
}

// Leaves the desired column alone, so that a run of vertical moves across short rows can come back
// to it.
void TextCaret::MoveVertically(Cell cell) {
    cell_ = cell;
    offset_ = rows_->OffsetOfCell(cell);
    beyondRowEnd_ = rows_->ColRowFromPos(offset_) != cell;
}

std::optional<TextRange> TextCaret::Stream() const {
    if (anchor_ == current_) return std::nullopt;
    return TextRange{std::min(anchor_, current_), std::max(anchor_, current_)};
}

// A box without width still counts when it spans several rows; only equal corners mean none.
std::optional<Box> TextCaret::SelectedBox() const {
    if (!box_ || box_->anchor == box_->current) return std::nullopt;
    const auto [left, right] = std::minmax(box_->anchor.column, box_->current.column);
    const auto [top, bottom] = std::minmax(box_->anchor.row, box_->current.row);
    return Box{left, top, right, bottom};
}

std::optional<Box> TextCaret::SelectedRows() const {
    if (const std::optional<TextRange> range = Stream()) {
        return Box{0, rows_->RowFromPos(range->begin), 0, rows_->RowFromPos(range->end)};
    }
    return SelectedBox();
}

void TextCaret::ClearSelection() {
    anchor_ = current_ = 0;
    lineAnchor_.reset();
    box_.reset();
}

void TextCaret::Select(Offset anchor, Offset current) {
    ClearSelection();
    anchor_ = rows_->CharStart(anchor);
    current_ = rows_->CharStart(current);
}

void TextCaret::BeginBox(Cell cell) {
    ClearSelection();
    box_ = {ClampBoxCorner(cell), ClampBoxCorner(cell)};
}

void TextCaret::ExtendSelection(Cell cell) {
    if (box_) {
        box_->current = ClampBoxCorner(cell);
    } else {
        Select(Stream() ? anchor_ : offset_, rows_->OffsetOfCell(cell));
    }
}

void TextCaret::ExtendLineSelection(int row) {
    // Read before `Select`, which clears it, and put back afterwards.
    const Offset lineAnchor = lineAnchor_.value_or(Stream() ? anchor_ : rows_->RowStart(row));
    const TextRange anchorRow = rows_->RowRange(rows_->RowFromPos(lineAnchor));
    const TextRange movingRow = rows_->RowRange(row);
    if (movingRow.begin >= anchorRow.begin) {
        Select(anchorRow.begin, movingRow.end);
    } else {
        // Going up, the anchor is the end of its row, so that the row where the selection began
        // stays selected.
        Select(anchorRow.end, movingRow.begin);
    }
    lineAnchor_ = lineAnchor;
    MoveTo(current_);
}

Cell TextCaret::ClampBoxCorner(Cell cell) const {
    return {std::clamp(cell.column, 0, rows_->Layout().GetWrapLimit()),
            std::clamp(cell.row, 0, std::max(rows_->RowCount() - 1, 0))};
}

void TextCaret::Follow(const TextChange& change) {
    const auto follow = [&](Offset pos) { return rows_->CharStart(change.Follow(pos)); };
    if (const std::optional<TextRange> old = Stream()) {
        // What is inserted just before the selection is no part of it.
        const bool pushed = change.removed == 0 && change.pos == old->begin;
        // References to the lower and the higher end, so that updating them keeps the direction of
        // the selection.
        Offset& begin = anchor_ < current_ ? anchor_ : current_;
        Offset& end = anchor_ < current_ ? current_ : anchor_;
        begin = pushed ? rows_->CharStart(begin + change.inserted) : follow(begin);
        end = follow(end);
    }
    if (lineAnchor_) lineAnchor_ = follow(*lineAnchor_);
    if (box_) {
        const int changedRow = rows_->RowFromPos(change.pos);
        for (Cell* corner : {&box_->anchor, &box_->current}) {
            if (corner->row > changedRow) {
                // With row 5 changed and four rows gone, a corner in row 7 goes to row 5, not 3:
                // it cannot rise above the change.
                corner->row = std::max(corner->row + change.addedRows, changedRow);
            }
            *corner = ClampBoxCorner(*corner);
        }
    }

    const int oldColumn = cell_.column;
    offset_ = follow(offset_);
    cell_ = CellAfterChange();
    beyondRowEnd_ = cell_ != rows_->ColRowFromPos(offset_);
    if (cell_.column != oldColumn) desiredCol_ = cell_.column;
}

// A caret beyond the end of a row keeps its column as long as it is still there.
Cell TextCaret::CellAfterChange() const {
    const Cell own = rows_->ColRowFromPos(offset_);
    if (!beyondRowEnd_) return own;
    // The end of a wrapped row and the start of the next share one offset, whose own cell is the
    // latter. The kept column then belongs to the row before.
    const bool afterWrap = own.column == 0 && !rows_->BeginsLine(own.row);
    const Cell kept{cell_.column, afterWrap ? own.row - 1 : own.row};
    return rows_->OffsetOfCell(kept) == offset_ ? rows_->SnapCell(kept, true) : own;
}

void TextCaret::Reinitialize() {
    ClearSelection();
    MoveTo(offset_);
}

int ColumnInLine(const RowIndex& rows, Cell cell) {
    // Only a row with a tab is wider than its bytes, so a very long line needs no walk.
    TextRange rest{rows.RowStart(rows.FirstRowOfLine(cell.row)), rows.RowStart(cell.row)};
    int column = cell.column + rest.Length();
    while (const std::optional<Offset> tab = rows.Text().Find("\t", rest)) {
        const int row = rows.RowFromPos(*tab);
        // The row's bytes are already counted as one column each, so only the difference is added:
        // 80 columns from 73 bytes add 7.
        column += rows.RowEndCell(row).column - rows.RowRange(row).Length();
        // Goes past the whole row, so that its further tabs do not add the difference again.
        rest.begin = rows.RowRange(row).end;
    }
    return column;
}
