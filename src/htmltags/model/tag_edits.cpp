/*
 * Plans edits to a text without making them; the edit window then carries out each list from front
 * to back. For a list of items, ItemStretch is asked before the pair of tags goes in and
 * PlanItemTags after it, as the second reads the rows of the changed text. For removal, FindTags
 * collects the tags and PlanTagRemoval joins some of them into runs. A plan fits only the text it
 * was made from, so nothing else may change the text before its edits are done.
 */
#include "htmltags/model/tag_edits.h"

#include <algorithm>

#include "text/model/undo_buffer.h"

namespace {

constexpr int kMaxItemRows = 300;
constexpr int kMaxClearedBytes = 0x100000;

int LengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

bool EndsWithLineEnd(const TextModel& model, TextRange selection) {
    return model.Rows().IsLineEnd(model.Rows().PrevChar(selection.end));
}

// Neither bracket can be the second byte of a double-byte character.
std::vector<TextRange> FindTags(const CTextBuffer& text, TextRange range) {
    const std::string_view bytes = text.View(range);
    std::vector<TextRange> tags;
    for (std::size_t end = 0;;) {
        const std::size_t open = bytes.find('<', end);
        const std::size_t close = bytes.find('>', open);
        // Without a further opening bracket `open` is npos, and a search from there finds nothing,
        // so this test covers both ends of the loop. An opening bracket that is not closed within
        // the range stays in the text.
        if (close == std::string_view::npos) return tags;
        end = close + 1;
        tags.push_back({range.begin + static_cast<int>(open), range.begin + static_cast<int>(end)});
    }
}

// Bookmarks hang on line ends.
bool MayHoldMark(const TextModel& model, TextRange range) {
    return model.Text().View(range).find(kCrLf) != std::string_view::npos ||
           std::ranges::any_of(model.GetMarks().textMarks, [range](const TextMark& mark) {
               // The ranges must overlap; a mark that merely touches an end of the range does not
               // count.
               return mark.pos < range.end && range.begin < mark.Range().end;
           });
}

}  // namespace

std::vector<TagInsertion> PlanTagPair(const TextModel& model, TextRange selection,
                                      const TagPair& tags) {
    std::string_view close = tags.close;
    // The selection already ends its line, so another line end before the closing tag would leave
    // an empty line.
    if (close.starts_with(kCrLf) && EndsWithLineEnd(model, selection)) {
        close.remove_prefix(kCrLf.size());
    }
    std::vector<TagInsertion> insertions = {{selection.begin, tags.open}};
    if (!close.empty()) {
        // By then the opening text is in place and has moved the end: for a selection from 10 to
        // 20 and an opening text of 4 bytes, the closing text goes in at 24.
        insertions.push_back({selection.end + LengthOf(tags.open), std::string(close)});
    }
    return insertions;
}

TextRange ItemStretch(const TextModel& model, TextRange selection, const TagPair& tags) {
    // The line after a selected line end is no part of the list.
    if (EndsWithLineEnd(model, selection)) selection.end -= LengthOf(kCrLf);
    return {selection.begin + LengthOf(tags.open), selection.end + LengthOf(tags.open)};
}

std::optional<std::vector<TagInsertion>> PlanItemTags(const TextModel& model, TextRange stretch,
                                                      ItemTags items) {
    const RowIndex& rows = model.Rows();
    const int lastRow = std::min(rows.RowFromPos(stretch.end), rows.RowCount() - 1);
    const int firstRow = std::min(rows.RowFromPos(stretch.begin), lastRow);
    if (lastRow - firstRow > kMaxItemRows) return std::nullopt;

    std::vector<TagInsertion> insertions;
    int added = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        // A row that merely continues a wrapped line gets no item. The first row gets one even if
        // the stretch begins in the middle of a line.
        if (row != firstRow && !rows.BeginsLine(row)) continue;
        // The alternation counts items, not rows, so skipped rows do not disturb it: the first,
        // third and fifth item take the first tag.
        const bool second = !items.second.empty() && insertions.size() % 2 == 1;
        const std::string_view item = second ? items.second : items.first;
        const Offset pos = row == firstRow ? stretch.begin : rows.RowStart(row);
        // Row starts come from the text without the items, so the bytes of the earlier ones are
        // added. With items of 4 bytes the third goes in 8 bytes further on.
        insertions.push_back({pos + added, std::string(item)});
        added += LengthOf(item);
    }
    return insertions;
}

bool WouldHide(const TextModel& model, const std::vector<TagInsertion>& insertions) {
    if (insertions.empty()) return false;
    // They make one edit from the first to the last, with the text between them kept.
    const Offset from = insertions.front().pos;
    Offset reached = from;
    int added = 0;
    std::string changed;
    for (const TagInsertion& insertion : insertions) {
        // Taking off the earlier insertions gives the place in the present text. A pair planned at
        // 10 and 24 with an opening text of 4 bytes spans the present text from 10 to 20.
        const Offset original = insertion.pos - added;
        changed += model.Text().CopyOut({reached, original}) + insertion.bytes;
        added += LengthOf(insertion.bytes);
        reached = original;
    }
    return model.Rows().WouldHide({from, reached}, changed);
}

std::optional<std::vector<TagRemoval>> PlanTagRemoval(const TextModel& model, TextRange selection) {
    if (model.Rows().PrevChar(selection.end) - selection.begin > kMaxClearedBytes) {
        return std::nullopt;
    }
    const std::vector<TextRange> tags = FindTags(model.Text(), selection);
    // Each removal rewraps the rest of its line, which takes minutes for a page in one line. So
    // the tags whose steps would fall out of the undo list anyway go in runs.
    const std::ptrdiff_t firstUndoable = std::ssize(tags) - kMaxUndoRecords;

    std::vector<TagRemoval> removals;
    bool opensMarkedLine = false;  // a run there would take the line's bookmark with it
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        const TextRange between{removals.empty() ? 0 : removals.back().range.end, tag->begin};
        if (!removals.empty() && tag - tags.begin() < firstUndoable && !opensMarkedLine &&
            tag->end - removals.back().range.begin <= g_undoStoreSize &&
            !MayHoldMark(model, between)) {
            // A run replaces everything from its first tag to its last and puts back the text
            // between them. A tag of 3 bytes, one letter and a tag of 4 bytes become one edit over
            // 8 bytes that keeps the letter.
            removals.back().kept += model.Text().View(between);
            removals.back().range.end = tag->end;
        } else {
            removals.push_back({*tag, {}});
            // A tag that directly follows one at the start of a marked line comes to stand at that
            // start once the first is gone, so the flag carries over. The binary search needs the
            // bookmarks in sorted order.
            opensMarkedLine =
                (opensMarkedLine && between.IsEmpty()) ||
                std::ranges::binary_search(model.GetMarks().bookmarks, LineMarkAt(tag->begin));
        }
    }

    int removed = 0;
    for (auto& [range, kept] : removals) {
        // The ranges still refer to the unchanged text. Tags at 0 to 3 and at 4 to 8 are removed
        // at 0 to 3 and then at 1 to 5; only what a run does not keep counts as removed.
        range = {range.begin - removed, range.end - removed};
        removed += range.Length() - LengthOf(kept);
    }
    return removals;
}
