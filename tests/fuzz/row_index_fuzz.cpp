#include <algorithm>

#include "fuzz.h"
#include "text/model/text_model.h"

namespace {

struct LaidOut : TextModel {
    LaidOut(std::string bytes, const RowLayout& layout, int maxComments) {
        SetLayout(layout, maxComments);
        Load(std::move(bytes));
    }
};

// Rows and comments kept up through edits are those that the text gives when laid out afresh.
void RequireFresh(const TextModel& text, const RowLayout& layout, int maxComments) {
    const LaidOut fresh(text.Text().CopyOut({0, text.Length()}), layout, maxComments);
    const RowIndex& rows = text.Rows();
    Require(rows.RowCount() == fresh.Rows().RowCount(), "as many rows as afresh");
    // Of many rows, a sample and the last.
    const int step = std::max(1, rows.RowCount() / 4096);
    for (int row = 0; row < rows.RowCount(); row += row + step < rows.RowCount() ? step : 1) {
        const Offset start = rows.RowStart(row);
        Require(start == fresh.Rows().RowStart(row), "each row starts where it would afresh");
        Require(rows.BeginsLine(row) == fresh.Rows().BeginsLine(row), "rows begin the same lines");
        Require(
            row == 0 || text.Text().GetAt(start - 1) != '\r' || text.Text().GetAt(start) != '\n',
            "no row starts inside a CR LF");
        Require(rows.CharStart(start) == start, "no row starts inside a character");
        Require(rows.RowFromPos(start) == row, "a row's start lies on it");
        Require(rows.ColRowFromPos(start) == Cell{0, row}, "a row's start is its first cell");
    }
    const TextRange whole{0, text.Length()};
    Require(
        std::ranges::equal(text.Comments().CommentsIn(whole), fresh.Comments().CommentsIn(whole)),
        "the comments are those found afresh");
}

}  // namespace

// Bytes of layout, the text and a NUL, then edits: a place, a length to remove and a NUL-ended
// insertion each.
void Fuzz(std::string_view input) {
    ByteReader reader(input);
    const int flags = reader.U8();
    RowLayout layout{.foldWidth = 10 + reader.U8() % 241,
                     .tabSize = 1 + reader.U8() % 32,
                     .wordWrap = (flags & 1) != 0,
                     .columnOut = (flags & 2) != 0,
                     .columnOutString = "\x81\x41\x81\x42),.]}\xA1\xA3\xA4\xA5\xDE\xDF",
                     .leadBytes = (flags & 4) != 0};
    const int maxComments = (flags & 8) != 0 ? 2 + reader.U8() % 16 : 0;
    std::string bytes(reader.CString());
    // Enough lines to pass the limit of rows, when they are short.
    std::size_t lines = 0;
    for (auto at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    const std::size_t copies = lines > 0 ? g_maxLines / lines + 1 : 0;
    if ((flags & 0x70) == 0x70 && copies > 1 && bytes.size() * copies <= 512 * 1024) {
        const std::string line = bytes;
        for (std::size_t i = 1; i < copies; ++i) bytes += line;
    }
    LaidOut text(std::move(bytes), layout, maxComments);
    RequireFresh(text, layout, maxComments);

    // A long text is compared once, after a few edits: each may lay out all of a long line again.
    const bool eachEdit = text.Length() < 16 * 1024;
    const int maxEdits = eachEdit ? 64 : 4;
    for (int edits = 0; edits < maxEdits && !reader.AtEnd(); ++edits) {
        const Offset pos = reader.U16() % (text.Length() + 1);
        const int removed = std::min<int>(reader.U8(), text.Length() - pos);
        const std::string_view inserted = reader.CString();
        const EditResult result =
            text.Replace({pos, pos + removed}, inserted, UndoStyle::Separate, true);
        if (eachEdit && result == EditResult::Done) RequireFresh(text, layout, maxComments);
    }
    RequireFresh(text, layout, maxComments);
    for (int steps = 0; steps < 2 * maxEdits && text.CanUndo(); ++steps) text.Undo();
    RequireFresh(text, layout, maxComments);
}
