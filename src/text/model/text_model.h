// A text with all that must stay in step with it: rows, marks, comment positions and undo lists.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "text/model/comment_index.h"
#include "text/model/marks.h"
#include "text/model/positions.h"
#include "text/model/row_index.h"
#include "text/model/text_buffer.h"
#include "text/model/undo_buffer.h"

// A replacement that is yet to be made.
struct Edit {
    TextRange range;
    std::string bytes;

    int Growth() const { return static_cast<int>(bytes.size()) - range.Length(); }
};

// A deletion, an insertion, both at one place, or the span of several, after it has happened.
struct TextChange {
    Offset pos = 0;
    int removed = 0;
    int inserted = 0;
    // The rows whose look may have changed. When later rows moved, `lastRow` is `g_maxLines`.
    int firstRow = 0;
    int lastRow = 0;
    int addedRows = 0;            // negative when rows went
    std::span<const Edit> parts;  // of a span, between which the text stayed

    // Where an offset from before the change is now. One at `pos` itself stays, and so
    // does one among replaced bytes, as far as the new ones reach.
    Offset Follow(Offset old) const;
};

class TextObserver {
public:
    virtual ~TextObserver() = default;
    virtual void OnTextChanged(const TextChange& change) = 0;
};

// How a replacement enters the undo list.
enum class UndoStyle {
    Separate,    // the removal, then the insertion: two steps
    Overwrite,   // both in one step
    BoxDeletion  // both in one step
};

enum class EditResult {
    Done,
    OverMaximum,
    NoMemory,
    OverUndoSize,  // the removed bytes are too many to keep; ask, and try again with `force`
};

// Every change of the text passes through one insert and one delete. A refused edit changes
// nothing.
class TextModel {
public:
    // A binary text has no rows, marks or comments.
    enum class Kind { Text, Binary };

    explicit TextModel(Kind kind = Kind::Text);
    TextModel(const TextModel&) = delete;
    TextModel& operator=(const TextModel&) = delete;

    const CTextBuffer& Text() const { return text_; }
    int Length() const { return text_.Length(); }
    const RowIndex& Rows() const { return rows_; }
    const CommentIndex& Comments() const { return comments_; }
    Marks& GetMarks() { return marks_; }
    const Marks& GetMarks() const { return marks_; }

    // Takes a freshly read text. Marks and undo lists start empty. Observers are not told.
    void Load(std::string bytes);
    // Rebuilds what the new values change. `maxComments` is how many "/*" and "*/" to keep track
    // of; 0 for none.
    void SetLayout(const RowLayout& layout, int maxComments = 0);

    // `Done` when the text can grow by that many bytes.
    EditResult EnsureCapacity(int moreBytes);
    // Replaces `range`, which like `bytes` may be empty, and records it for Undo. With `force`, a
    // removal too large to keep goes ahead and empties both lists.
    EditResult Replace(TextRange range, std::string_view bytes,
                       UndoStyle style = UndoStyle::Separate, bool force = false);
    // As a `Replace` for each edit, but all or none, and the rows are rebuilt only once. The ranges
    // are of the present text, ascending, and each small enough for the undo list.
    EditResult ReplaceEach(std::span<const Edit> edits);
    // Whether `Replace` with these would take the caret beyond the last row, where no one could
    // see what they add.
    bool WouldHide(TextRange range, std::string_view bytes) const {
        return kind_ == Kind::Text && rows_.WouldHide(text_.Clamp(range), bytes);
    }
    // Adds output at the end without an undo record; no recorded byte moves.
    EditResult Append(std::string_view bytes);

    bool CanUndo() const { return !undo_.IsEmpty(); }
    bool CanRedo() const { return !redo_.IsEmpty(); }
    // Whether the next step removes too many bytes to keep, so that taking it empties the other
    // list.
    bool IsUndoOverSize() const { return undo_.IsNewestIrreversible(); }
    bool IsRedoOverSize() const { return redo_.IsNewestIrreversible(); }
    // Each takes one step and returns the place for the caret, or nothing when the text stayed.
    std::optional<Offset> Undo();
    std::optional<Offset> Redo();

    // A limit of rows or comments that was met since the last call; the window shows it, once for
    // one command.
    std::optional<Message> TakeWarning();

    void AddObserver(TextObserver& observer);
    void RemoveObserver(TextObserver& observer);

private:
    void RecordUndo(TextRange range, int inserted, UndoStyle style);
    std::optional<Offset> TakeStep(CUndoBuffer& from, CUndoBuffer& to);
    void Change(TextRange range, std::string_view bytes);
    void FollowStep(TextChange& change, int removed, int inserted);
    void Announce(TextChange change);
    void NoteRowLimit();
    void NoteCommentLimit();

    Kind kind_;
    CTextBuffer text_;
    RowIndex rows_{text_};
    CommentIndex comments_{rows_};
    Marks marks_;
    CUndoBuffer undo_;
    CUndoBuffer redo_;
    std::optional<Message> warning_;
    std::vector<TextObserver*> observers_;
};
