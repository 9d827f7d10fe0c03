/*
 * Cuts the text into display rows, keeps their starts and line numbers in `table_`, and answers
 * queries from it. `NextRow` derives each row from the one before; `Rebuild` runs it over the
 * whole text, `RebuildRows` only over the part that a change can affect, and it must be told of
 * each change after the text has it and before the next query. Both `start` and `line` ascend, so
 * lookups are binary searches. Queries by row clamp their argument first, and those by offset find
 * the stored row and walk its characters, since tabs and double-byte characters rule out plain
 * arithmetic.
 */
#include "text/model/row_index.h"

#include <string>

namespace {

using Row = RowTable::Row;

// No dialog offers such a width; it only keeps a stored value from overflowing a column.
constexpr int kWidestLayout = 10'000;

}  // namespace

RowIndex::RowIndex(const CTextBuffer& text) : text_(text) {
    Rebuild();
}

void RowIndex::SetLayout(const RowLayout& layout) {
    layout_ = layout;
    // A row of two columns can still take a double-byte character, so each measured row moves on
    // and `Rebuild` comes to an end. A tab size of 0 would make `NextTabStop` divide by zero.
    layout_.foldWidth = std::clamp(layout.foldWidth, 2, kWidestLayout);
    layout_.tabSize = std::clamp(layout.tabSize, 1, kWidestLayout);
    Rebuild();
}

void RowIndex::Rebuild() {
    table_ = {};
    for (std::optional<Row> row = Row{}; row; row = NextRow(*row)) table_.AddRowBeforeGap(*row);
}

// Rows up to `first` stay, and the old ones after it wait behind the gap, already moved by the
// change in length. With rows at 0, 4 and 8, a CR LF inserted at 1 moves the last two to 6 and 10.
// The new row at 3 is added; the next one starts at 6, where an old row waits, so that row and
// those after it only get one more line number, and the result is 1.
int RowIndex::RebuildRows(Offset pos, int removed, int inserted) {
    const int oldSize = table_.Size();
    const int first = FirstRowReaching(pos);
    table_.MoveGap(first + 1);
    table_.ShiftRowsAfterGap(inserted - removed, 0);

    // A row's end depends only on the text from its start on. So once a new row starts where an old
    // one did, behind the change, all later rows are right.
    for (auto row = NextRow(table_[first]); row; row = NextRow(*row)) {
        while (table_.HasRowAfterGap() && table_.RowAfterGap().start < row->start) {
            table_.DropRowAfterGap();
        }
        if (row->start >= pos + inserted && table_.HasRowAfterGap() &&
            table_.RowAfterGap().start == row->start) {
            table_.ShiftRowsAfterGap(0, row->line - table_.RowAfterGap().line);
            return table_.Size() - oldSize;
        }
        table_.AddRowBeforeGap(*row);
    }
    while (table_.HasRowAfterGap()) table_.DropRowAfterGap();
    return table_.Size() - oldSize;
}

bool RowIndex::WouldHide(TextRange range, std::string_view bytes) const {
    if (bytes.empty()) return false;
    // The rows of the changed line from the first whose reach the change meets, as rebuilt.
    int row = FirstRowReaching(range.begin);
    const Offset start = table_[row].start;
    // Where the caret goes after them, from `start` on. Each row holds a byte at least.
    const Offset end = range.begin - start + static_cast<Offset>(bytes.size());
    if (row + end < g_maxLines) return false;

    // The tail lets a row that ends near the new bytes be measured with all the bytes that can
    // decide its end.
    const Offset tailEnd = std::min(range.end + layout_.Reach(), text_.Length());
    const std::string changed = text_.CopyOut({start, range.begin}) + std::string(bytes) +
                                text_.CopyOut({range.end, tailEnd});
    // An offset is never -1, so when the copy stops short of the text end, the tests against
    // `textEnd` cannot hold.
    const auto textEnd = tailEnd == text_.Length() ? std::ssize(changed) : -1;
    for (Offset rowStart = 0; row < g_maxLines; ++row) {
        const std::string_view rest = std::string_view(changed).substr(rowStart);
        const int length = layout_.MeasureRow(rest);
        const Offset next = rowStart + length;
        // The text end follows a row only when it ends with a line end.
        const bool rowFollows = next != textEnd || rest.substr(0, length).ends_with(kCrLf);
        if (length <= 0 || next > end || (next == end && !rowFollows)) return false;
        // That empty row is the caret's last, also behind the most rows.
        if (next == end && next == textEnd) return false;
        rowStart = next;
    }
    return true;
}

// Lays out a copy of the changed text, from the first row that the change can affect, and notes a
// cell for each new byte. With a tab size of 4, "a", a tab and "b" at the start of a wide row give
// the columns 0, 1 and 4, and then 5 for the place behind them.
std::vector<Cell> RowIndex::CellsOfReplacement(TextRange range, std::string_view bytes) const {
    range = text_.Clamp(range);
    if (bytes.empty()) return {ColRowFromPos(range.begin)};
    int row = FirstRowReaching(range.begin);
    const Offset start = table_[row].start;
    const Offset tailEnd = std::min(range.end + layout_.Reach(), text_.Length());
    const std::string changed = text_.CopyOut({start, range.begin}) + std::string(bytes) +
                                text_.CopyOut({range.end, tailEnd});
    const std::string_view all(changed);
    const auto first = static_cast<std::size_t>(range.begin - start);
    const std::size_t last = first + bytes.size();

    std::vector<Cell> cells;
    cells.reserve(bytes.size() + 1);
    for (std::size_t rowStart = 0; rowStart < last; ++row) {
        const std::size_t rowEnd = rowStart + static_cast<std::size_t>(std::max(
                                                  layout_.MeasureRow(all.substr(rowStart)), 1));
        int column = 0;
        for (std::size_t pos = rowStart; pos < rowEnd && pos < last;) {
            const char next = pos + 1 < all.size() ? all[pos + 1] : '\0';
            const auto size = static_cast<std::size_t>(layout_.CharSize(all[pos], next));
            if (pos + size > first) {
                // A new byte may pair with an old neighbour. Only the new bytes of the character
                // count, so that the result keeps one cell for each of them.
                const std::size_t held = std::min(pos + size, last) - std::max(pos, first);
                cells.insert(cells.end(), held, Cell{column, row});
            }
            column =
                all[pos] == '\t' ? layout_.NextTabStop(column) : column + static_cast<int>(size);
            pos += size;
            if (pos >= last) cells.push_back({column, row});
        }
        rowStart = rowEnd;
    }
    return cells;
}

std::optional<Row> RowIndex::NextRow(Row row) const {
    const TextRange reach{row.start, row.start + layout_.Reach()};
    const auto [before, after] = text_.Pieces(reach);
    std::string joined;
    std::string_view bytes = before.empty() ? after : before;
    // A copy is needed only where the reach has bytes on both sides of the text's gap. `joined` is
    // declared outside, as `bytes` still views it below.
    if (!before.empty() && !after.empty()) bytes = joined = text_.CopyOut(reach);

    const int length = layout_.MeasureRow(bytes);
    // This comes before the test for the text end, so a final CR LF is still followed by an empty
    // row.
    if (bytes.substr(0, static_cast<std::size_t>(length)).ends_with(kCrLf)) {
        return Row{row.start + length, row.line + 1};
    }
    if (row.start + length == text_.Length()) return std::nullopt;
    return Row{row.start + length, row.line};
}

int RowIndex::StoredRowCount() const {
    const int last = table_.Size() - 1;
    // The empty row at the text end is for the caret only and is not counted; an empty text has 0
    // rows.
    return table_[last].start == text_.Length() ? last : last + 1;
}

// Steps back over wrapped rows that looked at `pos` when they were measured. With a fold width of
// 80 the reach is 84: for rows at 0 and 80, a change at 83 goes back to the row at 0, but one at
// 84 does not. A row of an earlier line ends with its own CR LF and is left alone.
int RowIndex::FirstRowReaching(Offset pos) const {
    int row = StoredRowOf(pos);
    while (row > 0 && table_[row - 1].line == table_[row].line &&
           table_[row - 1].start + layout_.Reach() > pos) {
        --row;
    }
    return row;
}

int RowIndex::StoredRowOf(Offset pos) const {
    return std::max(table_.CountUpTo(&Row::start, pos) - 1, 0);
}

int RowIndex::LastRow() const {
    // Up to the limit this includes the empty row after a final CR LF, which can thus have the
    // number `g_maxLines` itself.
    return StoredRowCount() > g_maxLines ? g_maxLines - 1 : table_.Size() - 1;
}

int RowIndex::RowFromPos(Offset pos) const {
    return ClampRow(StoredRowOf(pos));
}

Offset RowIndex::RowStart(int row) const {
    return table_[ClampRow(row)].start;
}

Offset RowIndex::RowEnd(int row) const {
    const TextRange range = RowRange(row);
    return range.IsEmpty() ? range.end : PrevChar(range.end);
}

TextRange RowIndex::RowRange(int row) const {
    return StoredRowRange(ClampRow(row));
}

TextRange RowIndex::RowRangeAt(Offset pos) const {
    return StoredRowRange(StoredRowOf(pos));
}

TextRange RowIndex::StoredRowRange(int row) const {
    return {table_[row].start, row + 1 < table_.Size() ? table_[row + 1].start : text_.Length()};
}

bool RowIndex::BeginsLine(int row) const {
    row = ClampRow(row);
    return row == 0 || table_[row - 1].line != table_[row].line;
}

int RowIndex::FirstRowOfLine(int row) const {
    return table_.CountUpTo(&Row::line, table_[ClampRow(row)].line - 1);
}

int RowIndex::LastRowOfLine(int row) const {
    return ClampRow(table_.CountUpTo(&Row::line, table_[ClampRow(row)].line) - 1);
}

int RowIndex::TextLineOfRow(int row) const {
    if (row <= 0 || RowCount() == 0) return 0;
    return row < RowCount() ? table_[row].line : table_[RowCount() - 1].line + 1;
}

int RowIndex::RowOfTextLine(int line) const {
    // A line past the last one gives `RowCount()`, one more than the last counted row.
    return line <= 0 ? 0 : std::min(table_.CountUpTo(&Row::line, line - 1), RowCount());
}

int RowIndex::CharSize(Offset pos) const {
    if (pos >= text_.Length() - 1) return 1;
    return layout_.CharSize(text_.GetAt(pos), text_.GetAt(pos + 1));
}

Offset RowIndex::NextChar(Offset pos) const {
    return pos >= text_.Length() ? text_.Length() : pos + CharSize(pos);
}

Offset RowIndex::PrevChar(Offset pos) const {
    return pos <= 0 ? 0 : CharStart(std::min(pos, text_.Length()) - 1);
}

Offset RowIndex::CharStart(Offset pos) const {
    pos = std::clamp(pos, 0, text_.Length());
    // Only a byte that could open a two-byte character leaves any doubt.
    if (pos == 0 || pos == text_.Length() || CharSize(pos - 1) == 1) return pos;
    // A byte can be a lead or a trail byte depending on what precedes it, so only a walk from a
    // known start decides. When a row begins 83 83 41 and lead bytes are on, offset 1 belongs to
    // the pair at 0, while offset 2 starts a character, although the byte before it looks like a
    // lead byte.
    Offset start = table_[StoredRowOf(pos)].start;
    while (start + CharSize(start) <= pos) start += CharSize(start);
    return start;
}

bool RowIndex::IsLineEnd(Offset pos) const {
    return text_.GetAt(pos) == '\r' && text_.GetAt(pos + 1) == '\n';
}

Offset RowIndex::FindLineStart(Offset pos) const {
    return table_[table_.CountUpTo(&Row::line, table_[StoredRowOf(pos)].line - 1)].start;
}

Offset RowIndex::FindLineEnd(Offset pos) const {
    return text_.Find(kCrLf, {pos, text_.Length()}).value_or(text_.Length());
}

int RowIndex::CharColumns(Offset pos, int column) const {
    if (pos >= text_.Length()) return 0;
    return text_.GetAt(pos) == '\t' ? layout_.NextTabStop(column) - column : CharSize(pos);
}

int RowIndex::ColumnsBetween(Offset rowStart, Offset pos) const {
    int column = 0;
    // A character that `pos` falls inside is not counted, so the result is the column where it
    // starts.
    for (Offset at = rowStart; at < pos && NextChar(at) <= pos && at < text_.Length();
         at = NextChar(at)) {
        column += CharColumns(at, column);
    }
    return column;
}

int RowIndex::ColumnOfPos(Offset pos) const {
    return ColRowFromPos(pos).column;
}

Cell RowIndex::ColRowFromPos(Offset pos) const {
    const int row = StoredRowOf(pos);
    if (row > LastRow()) return RowEndCell(LastRow());
    // A tab can run past the wrap limit, but no cell does.
    return {std::min(ColumnsBetween(table_[row].start, pos), layout_.GetWrapLimit()), row};
}

CellPosition RowIndex::PosFromColRow(Cell cell, bool freeCursor) const {
    const TextRange range = RowRange(cell.row);
    if (range.IsEmpty()) return {range.begin, 0};

    const int wanted = std::clamp(cell.column, 0, layout_.GetWrapLimit());
    int column = 0;
    for (Offset pos = range.begin;; pos = NextChar(pos)) {
        const int width = CharColumns(pos, column);
        // No cell lies past the wrap limit, so a tab that crosses it ends there.
        const bool cutTab =
            wanted == layout_.GetWrapLimit() && wanted > column && text_.GetAt(pos) == '\t';
        if (wanted < column + width && !cutTab) return {pos, 0};
        if (NextChar(pos) >= range.end) {
            // Only the row's last character gets here. For "ab" with its CR LF and column 10, a
            // free cursor gets the CR's offset and 8 columns beyond it, any other the CR itself
            // with 0. Without a CR LF the caret must go behind the last character, which a
            // `beyond` other than 0 tells the callers.
            if (freeCursor) return {pos, wanted - column};
            return {pos, IsLineEnd(pos) ? 0 : width};
        }
        column += width;
    }
}

Offset RowIndex::OffsetOfCell(Cell cell) const {
    const CellPosition position = PosFromColRow(cell, false);
    return position.beyond != 0 ? NextChar(position.pos) : position.pos;
}

Cell RowIndex::SnapCell(Cell cell, bool freeCursor) const {
    const CellPosition position = PosFromColRow(cell, freeCursor);
    if (position.beyond == 0) return ColRowFromPos(position.pos);
    if (!freeCursor) return RowEndCell(cell.row);
    return {std::min(cell.column, layout_.GetWrapLimit()), ClampRow(cell.row)};
}

Cell RowIndex::RowEndCell(int row) const {
    const TextRange range = RowRange(row);
    // A CR LF takes two columns like a pair, so it must be left out before the columns are
    // counted.
    const Offset end = range.Length() >= 2 && IsLineEnd(range.end - 2) ? range.end - 2 : range.end;
    return {std::min(ColumnsBetween(range.begin, end), layout_.GetWrapLimit()), ClampRow(row)};
}
