/*
 * Wraps the text, or the display rows a selection touches, at the printed width and hands the
 * result out page by page. PreparePrintLines measures every line once and keeps just the start
 * offsets. Page then picks its stretch of that table, works out the line numbers and lets
 * LayoutPrintLine turn the bytes into cells. The bytes are fetched through the RowIndex at that
 * moment, so it has to outlive the Pagination.
 */
#include "text/model/pagination.h"

#include <algorithm>

namespace {

// Five digits and a blank; a longer number takes the blank's place and is then cut.
std::string FormatLineNumber(unsigned number) {
    // 42 becomes "00042 " and 1234567 becomes "123456".
    constexpr std::size_t kMinDigits = kLineNumberLength - 1;
    std::string text = std::to_string(number);
    if (text.size() < kMinDigits) text.insert(0, kMinDigits - text.size(), '0');
    text.resize(kLineNumberLength, ' ');
    return text;
}

TextRange PrintRange(const RowIndex& rows, std::optional<TextRange> selection) {
    if (!selection) return {0, rows.Text().Length()};
    // Looks up the row of the last selected byte, so a selection that ends where a row begins
    // leaves that row out.
    return {rows.RowStart(rows.RowFromPos(selection->begin)),
            rows.RowRange(rows.RowFromPos(selection->end - 1)).end};
}

}  // namespace

Pagination::Pagination(const RowIndex& rows, const PageGrid& grid)
    : rows_(&rows), layout_(rows.Layout()), linesPerPage_(grid.linesPerPage) {
    // The copy folds at the paper's width, while the layout in rows keeps the one used for
    // display.
    layout_.foldWidth = grid.charsPerLine;
}

std::optional<Pagination> Pagination::PreparePrintLines(const RowIndex& rows,
                                                        std::optional<TextRange> selection,
                                                        const PageGrid& grid) {
    Pagination pages(rows, grid);
    const TextRange range = PrintRange(rows, selection);
    const std::string_view bytes = rows.Text().View(range);
    pages.starts_.push_back(range.begin);
    for (std::string_view rest = bytes; !rest.empty();) {
        const int length = pages.layout_.MeasureRow(rest);
        rest.remove_prefix(static_cast<std::size_t>(length));
        pages.starts_.push_back(pages.starts_.back() + length);
        if (pages.LineCount() >= g_maxLines) return std::nullopt;
    }
    return pages;
}

int Pagination::PageCount() const {
    // Rounds up: 61 lines at 60 a page give (61 + 59) / 60 = 2. An empty range has no lines and so
    // no pages.
    return (LineCount() + linesPerPage_ - 1) / linesPerPage_;
}

std::vector<PrintedLine> Pagination::Page(int page, LineNumbering numbering) const {
    const auto countAt = [&](Offset pos) {
        const int row = rows_->RowFromPos(pos);
        return numbering.countTextLines ? rows_->TextLineOfRow(row) : row;
    };
    const int origin = countAt(starts_.front());
    const int first = page * linesPerPage_;
    const int end = std::min(first + linesPerPage_, LineCount());

    std::vector<PrintedLine> lines;
    // Empty again on every page, so a page's top line shows its number even when it continues a
    // row from the page before.
    std::optional<int> previous;
    for (auto line = static_cast<std::size_t>(first); static_cast<int>(line) < end; ++line) {
        const int distance = countAt(starts_[line]) - origin;
        const unsigned number =
            static_cast<unsigned>(numbering.first) + static_cast<unsigned>(distance);
        lines.push_back({distance == previous ? std::string() : FormatLineNumber(number),
                         LayoutPrintLine({starts_[line], starts_[line + 1]})});
        previous = distance;
    }
    return lines;
}

std::string Pagination::LayoutPrintLine(TextRange line) const {
    std::string_view bytes = rows_->Text().View(line);
    if (bytes.ends_with(kCrLf)) bytes.remove_suffix(kCrLf.size());

    std::string cells;
    bool isTrailByte = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\t' && !isTrailByte) {
            // A stop beyond the line's width ends the line, however far away it lies.
            const int column = static_cast<int>(cells.size());
            // With a stop at column 8, a tab in column 5 adds three blanks. The maximum below
            // covers a column already beyond the reach.
            const int stop = std::min(layout_.NextTabStop(column), layout_.Reach());
            cells.append(static_cast<std::size_t>(std::max(stop - column, 0)), ' ');
        } else {
            cells += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
        }
        // The second byte of a pair cannot begin another pair, and the last byte has no partner to
        // look at.
        isTrailByte =
            !isTrailByte && i + 1 < bytes.size() && layout_.CharSize(byte, bytes[i + 1]) == 2;
    }
    return cells;
}
