// The display rows of a text: where each starts, and the ways between offsets, rows and cells.
#pragma once

#include <string>

#include "text/model/positions.h"
#include "text/model/text_buffer.h"

// All that decides where a row ends.
struct RowLayout {
    int foldWidth = 80;
    int tabSize = 4;
    bool wordWrap = false;
    bool columnOut = false;
    std::string columnOutString;  // the characters that may hang past `foldWidth`
    bool leadBytes = false;       // whether double-byte characters are recognised

    // The largest column that the caret and the display use.
    int GetWrapLimit() const { return foldWidth + (wordWrap || columnOut ? 2 : 0); }
    bool operator==(const RowLayout&) const = default;
};

// What a cell points at.
struct CellPosition {
    Offset pos = 0;  // of the character in the cell, else of the last character of the row
    int beyond = 0;  // not 0: the cell lies past that last character
};

// A row never starts inside a CR LF or a double-byte character, and the CR LF belongs to the row it
// ends. After a final CR LF the caret can stand on row `RowCount()`, which starts at the text end.
class RowIndex {
public:
    explicit RowIndex(const CTextBuffer& text);

    const RowLayout& Layout() const { return layout_; }
    int RowCount() const;

    int RowFromPos(Offset pos) const;
    Offset RowStart(int row) const;
    // The offset of the row's last character.
    Offset RowEnd(int row) const;
    // All the bytes of the row, its CR LF included.
    TextRange RowRange(int row) const;
    // True for row 0 and for a row after a CR LF.
    bool BeginsLine(int row) const;
    int LastRowOfLine(int row) const;
    int TextLineOfRow(int row) const;
    int RowOfTextLine(int line) const;

    // 2 for a pair or a CR LF, else 1.
    int CharSize(Offset pos) const;
    Offset NextChar(Offset pos) const;
    Offset PrevChar(Offset pos) const;
    // The start of the character that holds `pos`, which may be any number.
    Offset CharStart(Offset pos) const;
    // The offset of the last character of the text; -1 when it is empty.
    Offset LastChar() const;
    bool IsLineEnd(Offset pos) const;
    // The next CR at or after `pos`, or the text length.
    Offset FindLineEnd(Offset pos) const;

    int CharColumns(Offset pos) const;
    int ColumnOfPos(Offset pos) const;
    Cell ColRowFromPos(Offset pos) const;
    CellPosition PosFromColRow(Cell cell, bool freeCursor) const;

private:
    const CTextBuffer& text_;
    RowLayout layout_;
};
