// A text cut into printed lines and pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/model/print_layout.h"
#include "text/model/row_index.h"

inline constexpr int kLineNumberLength = 6;

struct PrintedLine {
    std::string number;  // empty when the line before it on the page has the same
    std::string cells;   // one byte for each cell, none of them a control character

    bool operator==(const PrintedLine&) const = default;
};

struct LineNumbering {
    int first = 1;
    bool countTextLines = false;  // instead of display rows
};

// It reads the text through `rows`, so it must be made anew after an edit.
class Pagination {
public:
    // Takes the whole text, or the display rows that `selection` touches. Nothing when that comes
    // to `g_maxLines` printed lines.
    static std::optional<Pagination> PreparePrintLines(const RowIndex& rows,
                                                       std::optional<TextRange> selection,
                                                       const PageGrid& grid);

    int PageCount() const;
    // Pages count from 0.
    std::vector<PrintedLine> Page(int page, LineNumbering numbering) const;

private:
    Pagination(const RowIndex& rows, const PageGrid& grid);

    int LineCount() const { return static_cast<int>(starts_.size()) - 1; }
    std::string LayoutPrintLine(TextRange line) const;

    const RowIndex* rows_;
    RowLayout layout_;
    int linesPerPage_;
    std::vector<Offset> starts_;  // of each line, and then the end of the last
};
