/*
 * Carries out the edits of a document and keeps its marks, rows, comments, undo steps and
 * observers in line with the text. Replace, Append, Undo and Redo all end in Change; ReplaceEach
 * does the same work for many edits in one pass. The order matters: room is made first, then the
 * bytes about to go are saved, then marks, text, rows and comments follow, and the observers come
 * last. A binary document has no rows or comments to follow.
 */
#include "text/model/text_model.h"

#include <algorithm>
#include <utility>

#include "res/strings.h"
#include "res/strings_edit_window.h"

// Carries an offset of the old text over to the new one. With 4 bytes at 10 replaced by 1, offset
// 10 stays, 14 becomes 11, and 12, which lay inside, is held at 11.
Offset TextChange::Follow(Offset old) const {
    if (old <= pos) return old;
    if (old >= pos + removed) return old - removed + inserted;
    if (parts.empty()) return std::min(old, pos + inserted);
    // The parts are in offsets of the old text. If 10 to 12 becomes 5 bytes and 20 to 21 goes,
    // offset 15 passes only the first part and becomes 18; offset 11 is first moved to that part's
    // end and becomes 15.
    int shift = 0;
    for (const Edit& part : parts) {
        if (old <= part.range.begin) break;
        old = std::max(old, part.range.end);
        shift += part.Growth();
    }
    return old + shift;
}

TextModel::TextModel(Kind kind) : kind_(kind) {}

void TextModel::Load(std::string bytes) {
    text_ = CTextBuffer(std::move(bytes));
    marks_ = {};
    undo_.Clear();
    redo_.Clear();
    if (kind_ == Kind::Binary) return;
    rows_.Rebuild();
    comments_.Rebuild(comments_.Capacity());
    NoteCommentLimit();
    // There is one place for a warning, so the one about rows replaces the one about comments.
    NoteRowLimit();
}

void TextModel::SetLayout(const RowLayout& layout, int maxComments) {
    if (kind_ == Kind::Binary) return;
    if (maxComments != comments_.Capacity()) {
        comments_.Rebuild(maxComments);
        NoteCommentLimit();
    }
    if (layout != rows_.Layout()) {
        rows_.SetLayout(layout);
        NoteRowLimit();
    }
}

EditResult TextModel::EnsureCapacity(int moreBytes) {
    // An edit that does not lengthen the text needs no room.
    if (moreBytes <= 0) return EditResult::Done;
    if (moreBytes > kMaxTextLength) return EditResult::OverMaximum;
    switch (text_.Reserve(Length() + moreBytes)) {
        case CTextBuffer::Room::NoMemory:
            return EditResult::NoMemory;
        case CTextBuffer::Room::OverMaximum:
            return EditResult::OverMaximum;
        case CTextBuffer::Room::Enough:
            break;
    }
    return EditResult::Done;
}

EditResult TextModel::Replace(TextRange range, std::string_view bytes, UndoStyle style,
                              bool force) {
    range = text_.Clamp(range);
    if (range.IsEmpty() && bytes.empty()) return EditResult::Done;
    if (std::ssize(bytes) > kMaxTextLength) return EditResult::OverMaximum;

    // The bytes may lie in the text itself, which is about to move.
    const std::string copy(bytes);
    const int length = static_cast<int>(copy.size());
    if (const auto room = EnsureCapacity(length - range.Length()); room != EditResult::Done) {
        return room;
    }

    // A range too long for the undo store is deleted only by force. The older steps then go too,
    // as their offsets count on every later step being undone first.
    if (range.Length() > g_undoStoreSize) {
        if (!force) return EditResult::OverUndoSize;
        undo_.Clear();
    } else {
        RecordUndo(range, length, style);
    }
    // The redo steps hold offsets into the text as it was before this edit.
    if (CanRedo()) redo_.Clear();

    Change(range, copy);
    return EditResult::Done;
}

// The edits must be in ascending order and must not overlap, with all ranges given in the text as
// it is before the first of them.
EditResult TextModel::ReplaceEach(std::span<const Edit> edits) {
    if (edits.empty()) return EditResult::Done;
    int growth = 0;
    int peak = 0;
    for (const Edit& edit : edits) {
        growth += edit.Growth();
        // The text may be longer on the way than at the end: growths of 5, -8 and 2 sum to -1 but
        // need room for 5.
        peak = std::max(peak, growth);
        if (peak > kMaxTextLength) break;
    }
    if (const auto room = EnsureCapacity(peak); room != EditResult::Done) return room;

    // Taken from the end, each edit finds the marks before it where the unchanged rows have them.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        if (!edit->range.IsEmpty()) marks_.FollowDeletion(edit->range, rows_);
        if (!edit->bytes.empty()) marks_.FollowInsertion(edit->range.begin, edit->bytes);
    }
    // Now from the front, each range is moved by the growth before it: if 10 to 12 became 5 bytes,
    // an edit at 20 to 21 is made at 23 to 24.
    int shift = 0;
    for (const Edit& edit : edits) {
        const TextRange range{edit.range.begin + shift, edit.range.end + shift};
        RecordUndo(range, static_cast<int>(edit.bytes.size()), UndoStyle::Separate);
        text_.Delete(range);
        text_.Insert(range.begin, edit.bytes);
        shift += edit.Growth();
    }
    redo_.Clear();

    const TextRange span{edits.front().range.begin, edits.back().range.end};
    TextChange change{.pos = span.begin,
                      .removed = span.Length(),
                      .inserted = span.Length() + growth,
                      .parts = edits};
    // Rows and comments are rebuilt once, over the whole stretch from the first edit to the last.
    FollowStep(change, change.removed, change.inserted);
    Announce(change);
    return EditResult::Done;
}

// Must run before the text changes, since it copies the bytes from there. A separate replacement
// of "abc" by "xy" at 7 makes two records, so that the first undo takes "xy" away and the second
// brings "abc" back.
void TextModel::RecordUndo(TextRange range, int inserted, UndoStyle style) {
    if (style == UndoStyle::Separate && !range.IsEmpty() && inserted > 0) {
        undo_.Push({range.begin, text_.CopyOut(range), 0});
        undo_.Push({range.begin, {}, inserted});
    } else {
        undo_.Push({range.begin, text_.CopyOut(range), inserted});
    }
}

// Leaves no undo step. The steps already kept still fit, since nothing before the end moves.
EditResult TextModel::Append(std::string_view bytes) {
    if (std::ssize(bytes) > kMaxTextLength) return EditResult::OverMaximum;
    const EditResult room = EnsureCapacity(static_cast<int>(bytes.size()));
    if (room == EditResult::Done && !bytes.empty()) Change({Length(), Length()}, bytes);
    return room;
}

std::optional<Offset> TextModel::Undo() {
    return TakeStep(undo_, redo_);
}

std::optional<Offset> TextModel::Redo() {
    return TakeStep(redo_, undo_);
}

// Swaps what a record's edit inserted for what it removed, and gives the other store the reverse.
// If "xy" replaced "abc" at 7, undoing puts "abc" over 7 to 9, keeps "xy" with a length of 3 for
// redo, and returns 10.
std::optional<Offset> TextModel::TakeStep(CUndoBuffer& from, CUndoBuffer& to) {
    if (from.IsEmpty()) return std::nullopt;
    const int length = static_cast<int>(from.Newest().removed.size());
    // Appended output may have taken the room that the kept bytes once had.
    if (const auto room = EnsureCapacity(length - from.Newest().inserted);
        room != EditResult::Done) {
        warning_ = room == EditResult::NoMemory ? Str::MemoryInsufficient : Str::OverMaxCharacters;
        return std::nullopt;
    }

    // Taken out only once there is room, so a step that failed can be tried again.
    const UndoRecord record = from.Pop();
    const TextRange range{record.pos, record.pos + record.inserted};
    if (range.Length() > g_undoStoreSize) {
        // This step cannot be kept, and the steps beyond it could not be reached without it.
        to.Clear();
    } else {
        to.Push({record.pos, text_.CopyOut(range), length});
    }
    Change(range, record.removed);
    return record.pos + length;
}

// `bytes` must not lie in the buffer, which moves before they are read; Replace therefore passes a
// copy.
void TextModel::Change(TextRange range, std::string_view bytes) {
    TextChange change{range.begin, range.Length(), static_cast<int>(bytes.size())};
    if (change.removed > 0) {
        // The marks come before the text, while the rows still describe what is being deleted.
        marks_.FollowDeletion(range, rows_);
        text_.Delete(range);
        FollowStep(change, change.removed, 0);
    }
    if (change.inserted > 0) {
        marks_.FollowInsertion(change.pos, bytes);
        text_.Insert(change.pos, bytes);
        FollowStep(change, 0, change.inserted);
    }
    Announce(change);
}

void TextModel::Announce(TextChange change) {
    if (kind_ == Kind::Text) {
        // Keywords, text marks and "//" reach over wrapped rows, but never over a line end.
        const int lastRow = rows_.LastRowOfLine(rows_.RowFromPos(change.pos + change.inserted));
        change.firstRow = rows_.FirstRowOfLine(rows_.RowFromPos(change.pos));
        // When rows were added or lost, all below have moved, so the change reaches to the last
        // possible row. Otherwise the later of two ends counts, as FollowStep may already have set
        // that limit for the comments.
        change.lastRow = change.addedRows != 0 ? g_maxLines : std::max(change.lastRow, lastRow);
        NoteCommentLimit();
        NoteRowLimit();
    }
    for (TextObserver* observer : observers_) observer->OnTextChanged(change);
}

void TextModel::FollowStep(TextChange& change, int removed, int inserted) {
    if (kind_ == Kind::Binary) return;
    // Summed over the steps, so a deletion and an insertion that cancel out count as no change.
    change.addedRows += rows_.RebuildRows(change.pos, removed, inserted);
    if (comments_.Follow(change.pos, removed, inserted)) change.lastRow = g_maxLines;
}

// Every rebuild that fills the rows says so, since what it puts after them cannot be seen. The
// window tells it once for one command, however many rebuilds the command takes.
void TextModel::NoteRowLimit() {
    if (rows_.RowCount() == g_maxLines) warning_ = Str::OverMaxLines;
}

void TextModel::NoteCommentLimit() {
    if (comments_.TakeOverflow()) warning_ = Str::OverMaxComments;
}

std::optional<Message> TextModel::TakeWarning() {
    // Empties the place, so that a warning is handed out once.
    return std::exchange(warning_, std::nullopt);
}

void TextModel::AddObserver(TextObserver& observer) {
    // Only the address is kept, so an observer must be removed before it is destroyed.
    observers_.push_back(&observer);
}

void TextModel::RemoveObserver(TextObserver& observer) {
    std::erase(observers_, &observer);
}
