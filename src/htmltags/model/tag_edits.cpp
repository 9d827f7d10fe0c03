#include "htmltags/model/tag_edits.h"

#include <algorithm>

namespace {

constexpr int kMaxItemRows = 300;
constexpr int kMaxClearedBytes = 0x100000;

int LengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

bool EndsWithLineEnd(const TextModel& model, TextRange selection) {
    return model.Rows().IsLineEnd(model.Rows().PrevChar(selection.end));
}

}  // namespace

std::vector<TagInsertion> PlanTagPair(const TextModel& model, TextRange selection,
                                      const TagPair& tags) {
    std::string_view close = tags.close;
    if (close.starts_with(kCrLf) && EndsWithLineEnd(model, selection)) {
        close.remove_prefix(kCrLf.size());
    }
    std::vector<TagInsertion> insertions = {{selection.begin, tags.open}};
    if (!close.empty()) {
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
        if (row != firstRow && !rows.BeginsLine(row)) continue;
        const bool second = !items.second.empty() && insertions.size() % 2 == 1;
        const std::string_view item = second ? items.second : items.first;
        const Offset pos = row == firstRow ? stretch.begin : rows.RowStart(row);
        insertions.push_back({pos + added, std::string(item)});
        added += LengthOf(item);
    }
    return insertions;
}

std::optional<std::vector<TextRange>> PlanTagRemoval(const TextModel& model, TextRange selection) {
    if (model.Rows().PrevChar(selection.end) - selection.begin > kMaxClearedBytes) {
        return std::nullopt;
    }
    // Neither bracket can be the second byte of a double-byte character.
    std::string_view rest = model.Text().View(selection);
    std::vector<TextRange> tags;
    Offset pos = selection.begin;
    for (;;) {
        const std::size_t open = rest.find('<');
        const std::size_t close = rest.find('>', open);
        if (close == std::string_view::npos) return tags;
        pos += static_cast<int>(open);
        tags.push_back({pos, pos + static_cast<int>(close - open + 1)});
        rest.remove_prefix(close + 1);
    }
}
