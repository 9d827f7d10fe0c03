#include "text/model/mark_commands.h"

#include <algorithm>

namespace {

// `marks` is not empty, and ascends in `key`.
template <class Mark, class Key>
const Mark& Neighbour(const std::vector<Mark>& marks, int from, MarkDirection direction, Key key) {
    if (direction == MarkDirection::Next) {
        const auto next = std::ranges::upper_bound(marks, from, {}, key);
        return next != marks.end() ? *next : marks.front();
    }
    const auto notBefore = std::ranges::lower_bound(marks, from, {}, key);
    return notBefore != marks.begin() ? *std::prev(notBefore) : marks.back();
}

}  // namespace

bool IsBookmarkRow(const Marks& marks, const RowIndex& rows, int row) {
    return std::ranges::binary_search(marks.bookmarks, LineMarkAt(rows.RowStart(row)));
}

bool IsTagJumpRow(const Marks& marks, const RowIndex& rows, int row) {
    return marks.tagJumpLine == LineMarkAt(rows.RowStart(row));
}

bool ToggleBookmark(Marks& marks, const RowIndex& rows, int row) {
    const Offset mark = LineMarkAt(rows.RowStart(row));
    if (std::erase(marks.bookmarks, mark) > 0) return true;
    if (!rows.BeginsLine(row) || marks.bookmarks.size() >= kMaxMarks) return false;
    marks.bookmarks.insert(std::ranges::lower_bound(marks.bookmarks, mark), mark);
    return true;
}

std::optional<int> FindBookmarkRow(const Marks& marks, const RowIndex& rows, int row,
                                   MarkDirection direction) {
    if (marks.bookmarks.empty()) return std::nullopt;
    const auto rowOf = [&](Offset mark) { return rows.RowFromPos(LineStartOf(mark)); };
    return rowOf(Neighbour(marks.bookmarks, row, direction, rowOf));
}

bool RemoveTextMark(Marks& marks, TextRange range) {
    const auto found = std::ranges::find_if(
        marks.textMarks, [&](const TextMark& mark) { return mark.Range().Overlaps(range); });
    if (found == marks.textMarks.end()) return false;
    marks.textMarks.erase(found);
    return true;
}

bool AddTextMark(Marks& marks, const CTextBuffer& text, TextRange range) {
    if (range.Length() > static_cast<int>(kMaxTextMarkLength)) return false;
    TextMark mark{range.begin, text.CopyOut(range)};
    // The attribute file ends a mark's text with a NUL.
    constexpr std::string_view kUnmarkable{"\r\t\0", 3};
    if (mark.text.find_first_of(kUnmarkable) != mark.text.npos) return false;
    if (marks.textMarks.size() >= kMaxMarks) return false;
    const auto place = std::ranges::lower_bound(marks.textMarks, mark.pos, {}, &TextMark::pos);
    marks.textMarks.insert(place, std::move(mark));
    return true;
}

std::optional<TextRange> FindTextMark(const Marks& marks, Offset pos, MarkDirection direction) {
    if (marks.textMarks.empty()) return std::nullopt;
    return Neighbour(marks.textMarks, pos, direction, &TextMark::pos).Range();
}
