/*
 * Keeps two sorted lists of delimiter places, one for opens and one for closes, and derives the
 * comments from them. `Follow` patches both lists around a change and then pairs them afresh,
 * while `Rebuild` empties them and treats the whole text as one insertion. The text and the rows
 * must already show the change when `Follow` is called.
 */
#include "text/model/comment_index.h"

#include <algorithm>

void CommentIndex::Rebuild(int capacity) {
    capacity_ = capacity;
    opens_.entries.clear();
    closes_.entries.clear();
    comments_.clear();
    Follow(0, 0, rows_.Text().Length());
}

bool CommentIndex::Follow(Offset pos, int removed, int inserted) {
    if (capacity_ <= 0) return false;
    // A "//" typed or deleted anywhere on a line can change what the line's other delimiters count
    // for, so whole lines are checked again.
    const TextRange lines{rows_.FindLineStart(pos), rows_.FindLineEnd(pos + inserted)};
    bool changed = false;
    for (List* list : {&opens_, &closes_}) {
        // The order matters: the old places must be gone or moved before new ones are sorted in,
        // and new entries need their line comment flag set.
        changed |= Remove(*list, pos, removed, inserted);
        changed |= Add(*list, {pos - 1, pos + inserted});
        changed |= CheckLineComments(*list, lines);
    }
    // Needed even when `changed` is false, since the places may have moved.
    PairUp();
    return changed;
}

std::span<const TextRange> CommentIndex::CommentsIn(TextRange range) const {
    // Comments are ascending and never overlap, so their ends are sorted too. The span views
    // `comments_` and lasts only until the next `Follow` or `Rebuild`.
    return {std::ranges::upper_bound(comments_, range.begin, {}, &TextRange::end),
            std::ranges::lower_bound(comments_, range.end, {}, &TextRange::begin)};
}

// Drops the delimiters that the change cut into, and moves those behind it.
bool CommentIndex::Remove(List& list, Offset pos, int removed, int inserted) {
    // A delimiter has two bytes, so one at `pos - 1` is cut as well. With `pos` 10, 3 bytes
    // removed and 5 inserted, those at 9 to 12 go and one at 13 moves to 15.
    const auto first = std::ranges::lower_bound(list.entries, pos - 1, {}, &Delimiter::pos);
    const auto last = std::ranges::lower_bound(list.entries, pos + removed, {}, &Delimiter::pos);
    const bool any = first != last;
    for (auto it = list.entries.erase(first, last); it != list.entries.end(); ++it) {
        it->pos += inserted - removed;
    }
    return any;
}

bool CommentIndex::Add(List& list, TextRange within) {
    // One lookup is enough: `Remove` left no entry in this span, so the new ones stand side by
    // side.
    auto at = std::ranges::lower_bound(list.entries, within.begin, {}, &Delimiter::pos);
    bool any = false;
    while (const auto found = rows_.Text().Find(list.text, within)) {
        if (std::ssize(list.entries) >= capacity_) {
            overflow_ = true;
            break;
        }
        at = list.entries.insert(at, {*found}) + 1;
        within.begin = *found + 1;
        any = true;
    }
    return any;
}

bool CommentIndex::CheckLineComments(List& list, TextRange within) {
    bool changed = false;
    TextRange line;
    Offset lineComment = 0;
    for (auto it = std::ranges::lower_bound(list.entries, within.begin, {}, &Delimiter::pos);
         it != list.entries.end() && it->pos < within.end; ++it) {
        if (it->pos >= line.end) {
            line = {rows_.FindLineStart(it->pos), rows_.FindLineEnd(it->pos)};
            lineComment = rows_.Text().Find("//", line).value_or(line.end);
        }
        const bool inLineComment = lineComment < it->pos;
        changed |= std::exchange(it->inLineComment, inLineComment) != inLineComment;
    }
    return changed;
}

void CommentIndex::PairUp() {
    comments_.clear();
    auto close = closes_.entries.begin();
    for (const Delimiter& open : opens_.entries) {
        if (open.inLineComment || (!comments_.empty() && open.pos < comments_.back().end)) continue;
        close = std::find_if(close, closes_.entries.end(), [&](const Delimiter& delimiter) {
            return delimiter.pos >= open.pos + 2 && !delimiter.inLineComment;
        });
        const bool closed = close != closes_.entries.end();
        comments_.push_back({open.pos, closed ? close->pos + 2 : rows_.Text().Length()});
    }
}
