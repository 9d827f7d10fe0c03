// Editing a visual page from one window: typing, the clipboard, formatting, and one level of undo,
// which covers deletions only. A refused edit changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "htmltags/model/character_tags.h"
#include "htmlvisual/model/cursor.h"
#include "htmlvisual/model/edit_result.h"
#include "htmlvisual/model/fragment.h"

// Where an insertion may leave the caret.
enum class Placing { Shown, Anywhere };

class HtwEditor : private HtwObserver {
public:
    HtwEditor(HtwModel& model, FreeCursor freeCursor);
    virtual ~HtwEditor();
    HtwEditor(const HtwEditor&) = delete;
    HtwEditor& operator=(const HtwEditor&) = delete;

    HtwModel& Model() const { return model_; }
    HtwCursor& Cursor() { return cursor_; }
    const HtwCursor& Cursor() const { return cursor_; }
    std::string_view SelectedBytes() const { return model_.Text().Bytes(cursor_.Selection()); }

    // These take the place of the selection; in free space, blanks fill the gap. Plain text is
    // formatted as was chosen for it, else like the character before it. What would leave the caret
    // beyond the last line is refused, unless it replaces a hit of a search, whose text was there.
    HtwResult InsertText(std::string bytes, BreakKind breaks = BreakKind::Tag,
                         Placing placing = Placing::Shown);
    HtwResult InsertFragment(const HtwFragment& fragment);
    HtwResult InsertRun(CHtwTextBuffer run, Placing placing = Placing::Shown);

    HtwFragment Copy();
    void DeleteSelectionOrChar();
    void Backspace();

    bool CanUndo() const { return undo_.has_value(); }
    HtwResult Undo();
    void ClearUndo() { undo_.reset(); }

    // Without a selection these four are about what is typed next.
    CharacterValues GetCharFormat() const;
    HtwResult SetCharFormat(const CharacterValues& values);
    // Empty unless all of the selection is one link.
    std::string GetLinkTarget() const;
    // An empty target removes the link.
    HtwResult SetLinkTarget(std::string_view target);
    void ClearPendingAttributes() { pending_.reset(); }

private:
    struct UndoState {
        HtwFragment removed;
        Offset pos;
        HtwCursor cursor;  // as it is to be once the units are back
    };

    void OnPageChanged(const HtwChange& change) override;
    CharAttributes TypingAttributes() const;
    int GapWidth() const { return cursor_.HasSelection() ? 0 : cursor_.Caret().beyond; }
    bool HasRoomFor(std::size_t length) const;
    void Delete(TextRange range, const HtwCursor& afterUndo);
    // The selected units, or one that stands for what is typed next; and the way back.
    CHtwTextBuffer UnitsToFormat() const;
    void StoreFormatted(const CHtwTextBuffer& units);

    HtwModel& model_;
    HtwCursor cursor_;
    std::optional<CharAttributes> pending_;
    std::optional<UndoState> undo_;
};
