#include "text/model/text_model.h"

#include <algorithm>
#include <utility>

#include "res/strings.h"
#include "res/strings_edit_window.h"

Offset TextChange::Follow(Offset old) const {
    if (parts.empty()) return old <= pos ? old : std::max(old - removed, pos) + inserted;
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

    if (range.Length() > g_undoStoreSize) {
        if (!force) return EditResult::OverUndoSize;
        undo_.Clear();
    } else {
        RecordUndo(range, length, style);
    }
    if (CanRedo()) redo_.Clear();

    Delete(range);
    Insert(range.begin, copy);
    return EditResult::Done;
}

EditResult TextModel::ReplaceEach(std::span<const Edit> edits) {
    if (edits.empty()) return EditResult::Done;
    int growth = 0;
    int peak = 0;
    for (const Edit& edit : edits) {
        growth += edit.Growth();
        peak = std::max(peak, growth);
        if (peak > kMaxTextLength) break;
    }
    if (const auto room = EnsureCapacity(peak); room != EditResult::Done) return room;

    // Taken from the end, each edit finds the marks before it where the unchanged rows have them.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        if (!edit->range.IsEmpty()) marks_.FollowDeletion(edit->range, rows_);
        if (!edit->bytes.empty()) marks_.FollowInsertion(edit->range.begin, edit->bytes);
    }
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
    FollowChange(span.begin, span.Length(), span.Length() + growth, edits);
    return EditResult::Done;
}

void TextModel::RecordUndo(TextRange range, int inserted, UndoStyle style) {
    if (style == UndoStyle::Separate && !range.IsEmpty() && inserted > 0) {
        undo_.Push({range.begin, text_.CopyOut(range), 0});
        undo_.Push({range.begin, {}, inserted});
    } else {
        undo_.Push({range.begin, text_.CopyOut(range), inserted});
    }
}

EditResult TextModel::Append(std::string_view bytes) {
    if (std::ssize(bytes) > kMaxTextLength) return EditResult::OverMaximum;
    const EditResult room = EnsureCapacity(static_cast<int>(bytes.size()));
    if (room == EditResult::Done) Insert(Length(), bytes);
    return room;
}

std::optional<Offset> TextModel::Undo() {
    return TakeStep(undo_, redo_);
}

std::optional<Offset> TextModel::Redo() {
    return TakeStep(redo_, undo_);
}

std::optional<Offset> TextModel::TakeStep(CUndoBuffer& from, CUndoBuffer& to) {
    if (from.IsEmpty()) return std::nullopt;
    const int length = static_cast<int>(from.Newest().removed.size());
    // Appended output may have taken the room that the kept bytes once had.
    if (const auto room = EnsureCapacity(length - from.Newest().inserted);
        room != EditResult::Done) {
        warning_ = room == EditResult::NoMemory ? Str::MemoryInsufficient : Str::OverMaxCharacters;
        return std::nullopt;
    }

    const UndoRecord record = from.Pop();
    const TextRange range{record.pos, record.pos + record.inserted};
    if (range.Length() > g_undoStoreSize) {
        to.Clear();
    } else {
        to.Push({record.pos, text_.CopyOut(range), length});
    }
    Delete(range);
    Insert(record.pos, record.removed);
    return record.pos + length;
}

void TextModel::Insert(Offset pos, std::string_view bytes) {
    if (bytes.empty()) return;
    marks_.FollowInsertion(pos, bytes);
    text_.Insert(pos, bytes);
    FollowChange(pos, 0, static_cast<int>(bytes.size()));
}

void TextModel::Delete(TextRange range) {
    if (range.IsEmpty()) return;
    marks_.FollowDeletion(range, rows_);
    text_.Delete(range);
    FollowChange(range.begin, range.Length(), 0);
}

void TextModel::FollowChange(Offset pos, int removed, int inserted, std::span<const Edit> parts) {
    TextChange change{.pos = pos, .removed = removed, .inserted = inserted, .parts = parts};
    if (kind_ == Kind::Text) {
        change.addedRows = rows_.RebuildRows(pos, removed, inserted);
        const bool recoloured = comments_.Follow(pos, removed, inserted);
        // Keywords, text marks and "//" reach over wrapped rows, but never over a line end.
        change.firstRow = rows_.FirstRowOfLine(rows_.RowFromPos(pos));
        change.lastRow = recoloured || change.addedRows != 0
                             ? g_maxLines
                             : rows_.LastRowOfLine(rows_.RowFromPos(pos + inserted));
        NoteCommentLimit();
        NoteRowLimit();
    }
    for (TextObserver* observer : observers_) observer->OnTextChanged(change);
}

void TextModel::NoteRowLimit() {
    const bool wasFull = std::exchange(rowsFull_, rows_.RowCount() == g_maxLines);
    if (rowsFull_ && !wasFull) warning_ = Str::OverMaxLines;
}

void TextModel::NoteCommentLimit() {
    if (comments_.TakeOverflow()) warning_ = Str::OverMaxComments;
}

std::optional<Message> TextModel::TakeWarning() {
    return std::exchange(warning_, std::nullopt);
}

void TextModel::AddObserver(TextObserver& observer) {
    observers_.push_back(&observer);
}

void TextModel::RemoveObserver(TextObserver& observer) {
    std::erase(observers_, &observer);
}
