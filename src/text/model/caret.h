// The caret and the selection of one window. They stay valid through every change of the text.
#pragma once

#include <optional>

#include "text/model/text_model.h"

class TextCaret {
public:
    explicit TextCaret(const RowIndex& rows) : rows_(&rows) {}

    // With the free cursor the cell may lie beyond the end of its row.
    Cell Position() const { return cell_; }
    // Where typing would go.
    Offset GetOffset() const { return offset_; }
    // The column that Up and Down aim for.
    int DesiredColumn() const { return desiredCol_; }

    // These leave the selection alone. A cell must be one that `RowIndex::SnapCell` gave.
    void MoveTo(Cell cell);
    void MoveTo(Offset pos);
    void MoveVertically(Cell cell);

    bool HasSelection() const { return Stream() || SelectedBox(); }
    std::optional<TextRange> Stream() const;
    std::optional<Box> SelectedBox() const;
    // The row of the box's moving end.
    int BoxRow() const { return box_->current.row; }
    // The first and last row that the selection touches, as a box without columns.
    std::optional<Box> SelectedRows() const;

    void ClearSelection();
    void Select(Offset anchor, Offset current);
    // Starts an empty box, which `ExtendSelection` draws out.
    void BeginBox(Cell cell);
    // Moves the selection's moving end to the cell; without a selection, one starts at the caret.
    void ExtendSelection(Cell cell);
    // Selects whole rows, from the row where such a selection began, and takes the caret along.
    void ExtendLineSelection(int row);

    void Follow(const TextChange& change);
    // After all rows were rebuilt, the caret keeps its place in the text.
    void Reinitialize();

    bool operator==(const TextCaret&) const = default;

private:
    struct Corners {
        Cell anchor;
        Cell current;

        bool operator==(const Corners&) const = default;
    };

    Cell ClampBoxCorner(Cell cell) const;
    Cell CellAfterChange() const;

    const RowIndex* rows_;
    Cell cell_;
    Offset offset_ = 0;
    bool beyondRowEnd_ = false;  // `cell_` is not the cell of `offset_`
    int desiredCol_ = 0;

    Offset anchor_ = 0;
    Offset current_ = 0;
    std::optional<Offset> lineAnchor_;  // in the row where a selection of rows began
    std::optional<Corners> box_;
};

// The cell's column, counted from the start of its text line.
int ColumnInLine(const RowIndex& rows, Cell cell);
