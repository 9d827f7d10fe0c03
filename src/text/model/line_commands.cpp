#include "text/model/line_commands.h"

#include "res/strings_document.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "text/model/indent.h"

namespace {

constexpr int kMaxAlignedRows = 2000;
constexpr int kMaxJoinedBytes = 30'720;

bool HasLineEnd(const RowIndex& rows, TextRange row) {
    return row.Length() >= 2 && rows.IsLineEnd(row.end - 2);
}

// Calls `visit` for each row that ends inside the selection.
template <class Visit>
void ForEachEndedRow(const RowIndex& rows, TextRange selection, Visit visit) {
    for (Offset pos = selection.begin; pos < selection.end;) {
        const TextRange row = rows.RowRangeAt(pos);
        if (row.end <= selection.end) visit(row);
        pos = row.end;
    }
}

// Covers the text lines of the selection whole, and calls `visit` with the start of each.
template <class Visit>
EditPlan PlanForEachLine(const RowIndex& rows, TextRange selection, Visit visit) {
    const Offset start = rows.FindLineStart(selection.begin);
    EditPlan plan{{start, start}};
    for (Offset& next = plan.covered.end; next < selection.end;) {
        visit(plan, next);
        next = rows.NextChar(rows.FindLineEnd(next));
    }
    return plan;
}

EditPlan JoinLinesTightly(const RowIndex& rows, TextRange selection) {
    EditPlan plan{selection};
    if (selection.Length() > kMaxJoinedBytes) {
        plan.refusal = Str::SelectionTooLarge;
        return plan;
    }
    std::string bytes = rows.Text().CopyOut(selection);
    std::erase_if(bytes, [](char c) { return c == '\r' || c == '\n'; });
    plan.Add(selection, std::move(bytes));
    return plan;
}

// The white space from `pos` on, if some other character follows it in the same row.
TextRange LeadingBlanks(const RowIndex& rows, Offset pos) {
    const Offset limit = rows.RowRangeAt(pos).end;
    Offset end = pos;
    while (end < limit && IsWhiteSpace(rows, end)) end = rows.NextChar(end);
    return {pos, end < limit ? end : pos};
}

// The columns that the line leaves free once `blanks` is gone. Nothing unless it is one row then.
std::optional<int> FreeColumns(const RowIndex& rows, TextRange blanks) {
    const RowLayout& layout = rows.Layout();
    const TextRange line{rows.FindLineStart(blanks.begin), rows.FindLineEnd(blanks.end)};
    if (line.Length() - blanks.Length() > layout.Reach()) return std::nullopt;

    const std::string text = rows.Text().CopyOut({line.begin, blanks.begin}) +
                             rows.Text().CopyOut({blanks.end, line.end});
    if (layout.MeasureRow(text) < std::ssize(text)) return std::nullopt;
    int width = 0;
    for (const char byte : text) width = byte == '\t' ? layout.NextTabStop(width) : width + 1;
    return layout.foldWidth - width;
}

// What takes the place of `blanks`. Nothing when the line has several rows.
std::optional<std::string> AlignmentFill(const RowIndex& rows, TextRange blanks,
                                         Alignment alignment) {
    if (alignment == Alignment::Left) return "";
    const std::optional<int> free = FreeColumns(rows, blanks);
    if (!free) return std::nullopt;
    if (rows.IsLineEnd(blanks.end)) return "";

    const int from = rows.ColumnOfPos(blanks.begin);
    const bool blanksOnly = g_cabinet.live.form.spacesForTab || g_padSpaceForMoving;
    return MakeIndentFill(from, from + (alignment == Alignment::Right ? *free : *free / 2),
                          rows.Layout().tabSize,
                          blanksOnly ? FillStyle::Blanks : FillStyle::TabsAndBlanks);
}

}  // namespace

EditPlan SplitLines(const RowIndex& rows, TextRange selection) {
    EditPlan plan{selection};
    ForEachEndedRow(rows, selection, [&](TextRange row) {
        if (!HasLineEnd(rows, row)) plan.Insert(row.end, std::string(kCrLf));
    });
    return plan;
}

EditPlan JoinLines(const RowIndex& rows, TextRange selection) {
    if (g_joinLinesTightly) return JoinLinesTightly(rows, selection);
    EditPlan plan{selection};
    ForEachEndedRow(rows, selection, [&](TextRange row) {
        if (!HasLineEnd(rows, row)) return;
        const TextRange lineEnd{row.end - 2, row.end};
        const int width = rows.ColumnsBetween(row.begin, lineEnd.begin);
        if (width >= rows.Layout().foldWidth - 1) plan.Add(lineEnd, {});
    });
    return plan;
}

EditPlan IndentLines(const RowIndex& rows, TextRange selection) {
    const int tabSize = rows.Layout().tabSize;
    const std::string unit = MakeIndentFill(
        0, tabSize, tabSize,
        g_cabinet.live.form.spacesForTab ? FillStyle::Blanks : FillStyle::TabsAndBlanks);
    return PlanForEachLine(rows, selection,
                           [&](EditPlan& plan, Offset start) { plan.Insert(start, unit); });
}

EditPlan UnindentLines(const RowIndex& rows, TextRange selection) {
    return PlanForEachLine(rows, selection, [&](EditPlan& plan, Offset start) {
        Offset end = start;
        for (int column = 0; column < rows.Layout().tabSize && IsWhiteSpace(rows, end);) {
            column += rows.CharColumns(end, column);
            end = rows.NextChar(end);
        }
        plan.Add({start, end}, {});
    });
}

EditPlan AlignLines(const RowIndex& rows, TextRange selection, Alignment alignment) {
    const int first = rows.RowFromPos(selection.begin);
    const int last = rows.RowFromPos(selection.end - 1);
    EditPlan plan{{rows.RowStart(first), rows.RowRange(last).end}};
    if (last - first >= kMaxAlignedRows) {
        plan.refusal = Str::SelectionTooLarge;
        return plan;
    }
    for (int row = first; row <= last; ++row) {
        if (!rows.BeginsLine(row)) continue;
        const TextRange blanks = LeadingBlanks(rows, rows.RowStart(row));
        plan.Add(blanks, AlignmentFill(rows, blanks, alignment).value_or(""));
    }
    return plan;
}

std::optional<EditPlan> AlignAtCaret(const RowIndex& rows, Cell caret, Alignment alignment) {
    const CellPosition start = g_moveFromLineTop ? CellPosition{rows.RowStart(caret.row)}
                                                 : rows.PosFromColRow(caret, /*freeCursor=*/true);
    if (start.beyond != 0) return std::nullopt;
    if (start.pos == rows.Text().Length()) {
        return g_moveFromLineTop ? std::optional(EditPlan{}) : std::nullopt;
    }

    EditPlan plan{LeadingBlanks(rows, start.pos)};
    const std::optional<std::string> fill = AlignmentFill(rows, plan.covered, alignment);
    if (!fill) return std::nullopt;
    plan.Add(plan.covered, *fill);
    return plan;
}
