// The display rows of a text: where each starts, and the ways between offsets, rows and cells.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "text/model/positions.h"
#include "text/model/row_layout.h"
#include "text/model/row_table.h"
#include "text/model/text_buffer.h"

// What a cell points at.
struct CellPosition {
    Offset pos = 0;  // of the character in the cell, else of the last character of the row
    int beyond = 0;  // not 0: the cell lies past that last character
};

// A row never starts inside a CR LF or a double-byte character, and the CR LF belongs to the row it
// ends. After a final CR LF the caret can stand on row `RowCount()`, which starts at the text end.
//
// Rows beyond `g_maxLines` are kept up like the others, but no query names them: their offsets
// count as the end of the last row. No query moves the gap of the text.
class RowIndex {
public:
    explicit RowIndex(const CTextBuffer& text);

    // Both rebuild all rows.
    void SetLayout(const RowLayout& layout);
    void Rebuild();
    // Follows a change of the text, rebuilding rows only until the old ones line up again. Returns
    // how many rows were added.
    int RebuildRows(Offset pos, int removed, int inserted);
    // Whether `bytes`, put in place of `range`, would take the caret beyond the last row that
    // queries name, where no one could see what they add. It changes nothing, and measures only
    // rows that the bytes could reach.
    bool WouldHide(TextRange range, std::string_view bytes) const;
    // Where `bytes` would stand once put in place of `range`, as the rows would be rebuilt: the
    // cell of the character that holds each byte, and last the cell just behind them on the row of
    // their last character. It measures only rows that the bytes could reach.
    std::vector<Cell> CellsOfReplacement(TextRange range, std::string_view bytes) const;

    const CTextBuffer& Text() const { return text_; }
    const RowLayout& Layout() const { return layout_; }
    int RowCount() const { return std::min(StoredRowCount(), g_maxLines); }
    // The last row on which the caret can stand.
    int LastRow() const;

    int RowFromPos(Offset pos) const;
    Offset RowStart(int row) const;
    // The offset of the row's last character.
    Offset RowEnd(int row) const;
    // All the bytes of the row, its CR LF included.
    TextRange RowRange(int row) const;
    // The same for the row that holds `pos`, also when it lies beyond `g_maxLines`.
    TextRange RowRangeAt(Offset pos) const;
    // True for row 0 and for a row after a CR LF.
    bool BeginsLine(int row) const;
    int FirstRowOfLine(int row) const;
    int LastRowOfLine(int row) const;
    int TextLineOfRow(int row) const;
    int RowOfTextLine(int line) const;

    // 2 for a pair or a CR LF, else 1.
    int CharSize(Offset pos) const;
    Offset NextChar(Offset pos) const;
    Offset PrevChar(Offset pos) const;
    // The start of the character that holds `pos`, which may be any number.
    Offset CharStart(Offset pos) const;
    bool IsLineEnd(Offset pos) const;
    // The start of the text line that holds `pos`.
    Offset FindLineStart(Offset pos) const;
    // The next CR LF at or after `pos`, or the text length.
    Offset FindLineEnd(Offset pos) const;

    // The columns that the character at `pos` takes when it starts in `column`.
    int CharColumns(Offset pos, int column) const;
    int ColumnsBetween(Offset rowStart, Offset pos) const;
    int ColumnOfPos(Offset pos) const;
    Cell ColRowFromPos(Offset pos) const;
    CellPosition PosFromColRow(Cell cell, bool freeCursor) const;
    // Where typing in the cell would go: beyond the row end, that is after the row's text and
    // before its CR LF.
    Offset OffsetOfCell(Cell cell) const;
    // The nearest cell of the same row in which the caret can stand.
    Cell SnapCell(Cell cell, bool freeCursor) const;
    // The cell after the row's text, before its CR LF.
    Cell RowEndCell(int row) const;

private:
    int StoredRowCount() const;
    int StoredRowOf(Offset pos) const;
    // The first row of the line of `pos` whose end a change at `pos` can move.
    int FirstRowReaching(Offset pos) const;
    TextRange StoredRowRange(int row) const;
    int ClampRow(int row) const { return std::clamp(row, 0, LastRow()); }
    std::optional<RowTable::Row> NextRow(RowTable::Row row) const;

    const CTextBuffer& text_;
    RowLayout layout_;
    // Never empty: it also holds the empty row of an empty text, or after a final CR LF.
    RowTable table_;
};
