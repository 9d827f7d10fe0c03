/*
 * Hands out the replacements of ascending hits in groups. `Next` moves each hit by `shift_`, the
 * growth of all batches before, so the caller must apply one batch before it asks for another, and
 * pass the marks as they are then.
 */
#include "text/model/replace_batches.h"

#include <algorithm>

namespace {

constexpr std::size_t kBatchSize = 4096;

// What becomes of a line's mark then depends on the rows as the edits before have left them.
bool TouchesMarkedLine(TextRange range, const Marks& marks) {
    const auto touches = [range](Offset mark) {
        return LineStartOf(mark) >= range.begin && mark < range.end;
    };
    const auto bookmark = std::ranges::lower_bound(marks.bookmarks, LineMarkAt(range.begin));
    return (bookmark != marks.bookmarks.end() && touches(*bookmark)) ||
           (marks.tagJumpLine && touches(*marks.tagJumpLine));
}

}  // namespace

ReplaceBatches::ReplaceBatches(std::vector<TextRange> hits, std::string bytes)
    : hits_(std::move(hits)), bytes_(std::move(bytes)) {
    if (bytes_.empty()) std::erase_if(hits_, [](TextRange hit) { return hit.IsEmpty(); });
}

int ReplaceBatches::PeakGrowth() const {
    int growth = 0;
    int peak = 0;
    for (const TextRange& hit : hits_) {
        growth += static_cast<int>(bytes_.size()) - hit.Length();
        peak = std::max(peak, growth);
        // Past the limit the exact peak no longer matters, and stopping here keeps the sum from
        // overflowing.
        if (peak > kMaxTextLength) break;
    }
    return peak;
}

std::vector<Edit> ReplaceBatches::Next(const Marks& marks) {
    std::vector<Edit> edits;
    while (!IsDone() && edits.size() < kBatchSize) {
        const TextRange range{hits_[next_].begin + shift_, hits_[next_].end + shift_};
        const bool alone = range.Length() > g_undoStoreSize || TouchesMarkedLine(range, marks);
        // The hit stays unused and opens the next batch, where it is checked again with newer
        // marks.
        if (alone && !edits.empty()) break;
        edits.push_back({range, bytes_});
        ++next_;
        if (alone) break;
    }
    // Added only now, because all ranges of a batch count in the text as it was before that batch.
    for (const Edit& edit : edits) shift_ += edit.Growth();
    return edits;
}
