#include "text/model/insert_string.h"

#include <algorithm>

#include "base/byte_io.h"
#include "shell/model/settings.h"

namespace {

// Plans the insertions line by line. Each one wraps the rest of its line anew, so the rows are
// measured here as they will be by then.
class RowInserter {
public:
    RowInserter(const RowIndex& rows, const std::string& text, const TemplateValues& values,
                TextRange covered)
        : rows_(rows),
          text_(text),
          values_(values),
          plan_{covered},
          row_(rows.RowFromPos(covered.begin)) {}

    // Each takes the rows `first` to `last` of one text line.
    void AtStarts(int first, int last) {
        Offset pos = rows_.RowStart(first);
        const Offset lineLimit = rows_.RowRange(rows_.LastRowOfLine(last)).end;
        for (int row = first; row <= last && pos < lineLimit; ++row) {
            pos = PassRow(Insert(pos, 0), pos, lineLimit);
        }
        while (pos < lineLimit) pos = PassRow({}, pos, lineLimit);
    }
    void AtLineEnd(int first, int last) {
        const TextRange row = rows_.RowRange(last);
        const Offset end = rows_.RowEnd(last);
        if (!rows_.IsLineEnd(end)) return;
        row_ += last - first;
        const std::string inserted = Insert(end, rows_.ColumnOfPos(end));
        PassRow(rows_.Text().CopyOut({row.begin, end}) + inserted, end, row.end);
    }

    EditPlan Take() { return std::move(plan_); }

private:
    std::string Insert(Offset pos, int column) {
        if (g_valiableInsertion) {
            values_.line = row_ + 1;
            values_.column = column + 1;
        }
        std::string bytes = ExpandVariables(text_, values_);
        plan_.Insert(pos, bytes);
        return bytes;
    }

    // A row starts with `head` and goes on with the old text at `pos`. Passes the rows up to the
    // first that holds some of that text, and returns the offset at which the next one starts.
    Offset PassRow(std::string head, Offset pos, Offset lineLimit) {
        const RowLayout& layout = rows_.Layout();
        const std::size_t headSize = head.size();
        head += rows_.Text().CopyOut({pos, std::min(pos + layout.Reach(), lineLimit)});
        std::size_t passed = 0;
        for (; passed <= headSize; ++row_) {
            passed += layout.MeasureRow(std::string_view(head).substr(passed));
        }
        return pos + static_cast<int>(passed - headSize);
    }

    const RowIndex& rows_;
    const std::string& text_;
    TemplateValues values_;
    EditPlan plan_;
    int row_;  // counts the rows that earlier insertions have added
};

}  // namespace

std::string StringInsertion::Serialize() const {
    return ByteWriter().I32(static_cast<int>(position)).Count(text.size()).CString(text).Take();
}

std::optional<StringInsertion> StringInsertion::Parse(std::string_view block) {
    ByteReader reader(block);
    const std::uint32_t position = reader.U32();
    const std::uint32_t length = reader.U32();
    const std::string_view text = reader.CString(kMaxInsertionLength);
    reader.Require(position <= static_cast<std::uint32_t>(InsertionPosition::LineEnd));
    reader.Require(length == text.size() && text.find_first_of(kCrLf) == text.npos);
    if (!reader.Ok()) return std::nullopt;
    return StringInsertion{static_cast<InsertionPosition>(position), std::string(text)};
}

EditPlan InsertOnRows(const RowIndex& rows, TextRange selection, const StringInsertion& insertion,
                      const TemplateValues& values) {
    const int first = rows.RowFromPos(selection.begin);
    const int last = rows.RowFromPos(selection.end - 1);
    RowInserter inserter(rows, insertion.text, values,
                         {rows.RowStart(first), rows.RowRange(rows.LastRowOfLine(last)).end});
    for (int row = first; row <= last;) {
        const int lastOfLine = std::min(rows.LastRowOfLine(row), last);
        if (insertion.position == InsertionPosition::LineTop) {
            inserter.AtStarts(row, lastOfLine);
        } else {
            inserter.AtLineEnd(row, lastOfLine);
        }
        row = lastOfLine + 1;
    }
    return inserter.Take();
}
