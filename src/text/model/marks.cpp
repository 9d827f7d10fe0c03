#include "text/model/marks.h"

#include "text/model/row_index.h"

namespace {

// `move` gives a line mark's new value, or nothing when the mark goes.
template <class Move>
void AdjustBookmarks(Marks& marks, Move move) {
    auto kept = marks.bookmarks.begin();
    for (const Offset mark : marks.bookmarks) {
        if (const std::optional<Offset> moved = move(mark)) *kept++ = *moved;
    }
    marks.bookmarks.erase(kept, marks.bookmarks.end());
    if (marks.tagJumpLine) marks.tagJumpLine = move(*marks.tagJumpLine);
}

// The marks that `touched` cuts into go; those behind it move.
void AdjustTextMarks(std::vector<TextMark>& marks, TextRange touched, int delta) {
    std::erase_if(marks, [&](const TextMark& mark) { return mark.Range().Overlaps(touched); });
    for (TextMark& mark : marks) {
        if (mark.pos >= touched.end) mark.pos += delta;
    }
}

}  // namespace

void Marks::FollowInsertion(Offset pos, std::string_view bytes) {
    const int length = static_cast<int>(bytes.size());
    AdjustBookmarks(*this, [&](Offset mark) -> std::optional<Offset> {
        // Enter at the start of a marked line keeps the mark with that line's text.
        if (mark >= pos || (LineStartOf(mark) == pos && bytes == kCrLf)) return mark + length;
        if (mark + 1 == pos) return std::nullopt;
        return mark;
    });
    AdjustTextMarks(textMarks, {pos, pos}, length);
}

void Marks::FollowDeletion(TextRange range, const RowIndex& rows) {
    if (range.Length() == rows.Text().Length()) {
        *this = {};
        return;
    }
    AdjustBookmarks(*this, [&](Offset mark) -> std::optional<Offset> {
        const Offset lineStart = LineStartOf(mark);
        if (mark >= range.end) return mark - range.Length();
        if (lineStart < range.begin) return mark;
        if (lineStart == range.begin) {
            const bool rowGoes = rows.RowRange(rows.RowFromPos(lineStart)).end <= range.end;
            return rowGoes ? std::nullopt : std::optional(mark);
        }
        // When whole lines go, the line after them keeps its mark.
        if (lineStart == range.end && rows.FindLineStart(range.begin) == range.begin) {
            return LineMarkAt(range.begin);
        }
        return std::nullopt;
    });
    AdjustTextMarks(textMarks, range, -range.Length());
}
