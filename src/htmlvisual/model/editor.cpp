/*
 * Carries out the editing commands of one window on the model. Beside the cursor it keeps two
 * things: pending_, the formatting chosen for the next typed character, and undo_, the last
 * deletion. The model reports each change to OnPageChanged, which moves the cursor, drops pending_
 * and, if text came or went, undo_ as well. Methods therefore read the selection before an edit,
 * and set the caret or undo_ after it.
 */
#include "htmlvisual/model/editor.h"

#include <utility>

#include "htmlvisual/model/char_format.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"

// The destructor calls the model again to unregister, so the model must outlive the editor.
HtwEditor::HtwEditor(HtwModel& model, FreeCursor freeCursor)
    : model_(model), cursor_(model, freeCursor) {
    model_.AddObserver(*this);
}

HtwEditor::~HtwEditor() {
    model_.RemoveObserver(*this);
}

// What was kept for Undo fits only the text that the deletion left.
void HtwEditor::OnPageChanged(const HtwChange& change) {
    cursor_.Follow(change);
    pending_.reset();
    // A change of formatting alone moves no text, so a kept deletion still fits its place.
    if (change.inserted != 0 || !change.removed.IsEmpty()) undo_.reset();
}

// Formatting chosen by the user comes first, then that of the unit before the insertion. It is
// read at the start of that unit, because a trail entry holds no formatting. At the start of the
// page the defaults apply.
CharAttributes HtwEditor::TypingAttributes() const {
    const CHtwTextBuffer& text = model_.Text();
    const Offset pos = cursor_.Selection().begin;
    if (pending_ || pos == 0) return pending_.value_or(CharAttributes{});
    CharAttributes attributes = text.AttributesAt(text.PrevCharPos(pos));
    // Behind a line end the copied mark is a kind of break, which would turn into an underline on
    // a typed character.
    if (text.FollowsBreak(pos)) attributes.mark = 0;
    return attributes;
}

bool HtwEditor::HasRoomFor(std::size_t length) const {
    // The first test keeps the length small enough for the cast to int. The second counts what the
    // text grows by: 25 bytes over a selection of 10, without a gap, need room for 15.
    return length <= kMaxVisualTextLength &&
           model_.HasRoomFor(GapWidth() + static_cast<int>(length) - cursor_.Selection().Length());
}

HtwResult HtwEditor::InsertText(std::string bytes, BreakKind breaks, Placing placing) {
    if (!HasRoomFor(bytes.size())) return HtwResult::Refusal(Str::OverMaxCharacters);
    // Blanking keeps the length, so the check above still holds.
    SanitizeLoadBuffer(bytes);
    CHtwTextBuffer run;
    run.Append(bytes, TypingAttributes(), breaks);
    return InsertRun(std::move(run), placing);
}

HtwResult HtwEditor::InsertFragment(const HtwFragment& fragment) {
    pending_.reset();
    CHtwTextBuffer run;
    const HtwResult adopted = AdoptFragment(model_, fragment, run);
    return adopted.refused ? adopted : InsertRun(std::move(run));
}

HtwResult HtwEditor::InsertRun(CHtwTextBuffer run, Placing placing) {
    if (!HasRoomFor(run.Length())) return HtwResult::Refusal(Str::OverMaxCharacters);
    CHtwTextBuffer gap;
    // Free cells between the text and the caret become real blanks with default formatting. They
    // go in front of the run, so the caret ends up behind both.
    gap.Append(std::string(GapWidth(), ' '));
    run.Replace({}, gap);

    const TextRange range = cursor_.Selection();
    if (placing == Placing::Anywhere) {
        model_.Replace(range, run);
    } else if (!model_.ReplaceShown(range, run)) {
        return HtwResult::Refusal(Str::OverMaxLines);
    }
    cursor_.SetCaret({range.begin + run.Length()});
    return {};
}

HtwFragment HtwEditor::Copy() {
    ClearUndo();
    return CopyFragment(model_, cursor_.Selection());
}

void HtwEditor::DeleteSelectionOrChar() {
    ClearUndo();
    TextRange range = cursor_.Selection();
    if (range.begin == model_.Text().Length()) return;
    // Without a selection the whole next unit goes, so a pair or a CR LF is never split.
    if (range.IsEmpty()) range.end = model_.Text().NextCharPos(range.begin);
    Delete(range, cursor_);
}

void HtwEditor::Backspace() {
    if (cursor_.HasSelection()) return DeleteSelectionOrChar();
    ClearUndo();
    const Offset pos = cursor_.Caret().pos;
    if (pos == 0) return;
    // Drops the free cells before Delete copies the cursor, so Undo brings the caret back to the
    // text itself.
    cursor_.SetCaret({pos});
    Delete({model_.Text().PrevCharPos(pos), pos}, cursor_);
}

void HtwEditor::Delete(TextRange range, const HtwCursor& afterUndo) {
    // Fragment and cursor are copied before the edit, which moves the cursor. The state is
    // assigned to undo_ only at the end, because the edit's own notification clears it.
    UndoState state{CopyFragment(model_, range), range.begin, afterUndo};
    model_.Replace(range, {});
    cursor_.SetCaret({range.begin});
    undo_ = std::move(state);
}

HtwResult HtwEditor::Undo() {
    if (!undo_) return {};
    if (!model_.HasRoomFor(undo_->removed.text.Length())) {
        return HtwResult::Refusal(Str::OverMaxVisualCharacters);
    }
    pending_.reset();
    CHtwTextBuffer run;
    if (const HtwResult adopted = AdoptFragment(model_, undo_->removed, run); adopted.refused) {
        return adopted;
    }
    // Taken out before the edit, whose notification would reset undo_ while it is still needed.
    // The saved cursor is assigned last, over the one that followed the edit, and brings back the
    // selection.
    const UndoState state = *std::exchange(undo_, std::nullopt);
    model_.Replace({state.pos, state.pos}, run);
    cursor_ = state.cursor;
    return {};
}

// Without a selection, one blank stands for the next typed character, so the callers find at least
// one unit in either case.
CHtwTextBuffer HtwEditor::UnitsToFormat() const {
    if (cursor_.HasSelection()) return model_.Text().Slice(cursor_.Selection());
    CHtwTextBuffer next;
    next.Append(" ", TypingAttributes());
    return next;
}

void HtwEditor::StoreFormatted(const CHtwTextBuffer& units) {
    if (cursor_.HasSelection()) {
        pending_.reset();
        model_.Restyle(cursor_.Selection().begin, units);
    } else {
        // No text changes here; the formatting waits for the next insertion.
        pending_ = units.AttributesAt(0);
    }
}

CharacterValues HtwEditor::GetCharFormat() const {
    return DescribeFormat(UnitsToFormat(), model_.Fonts(), model_.Page().TextColor());
}

HtwResult HtwEditor::SetCharFormat(const CharacterValues& values) {
    // The purge goes by the text alone, and a font that only pending_ refers to is not in use
    // there. It is therefore skipped while formatting is pending.
    if (!pending_) model_.Fonts().PurgeUnusedFonts(model_.Text());
    CHtwTextBuffer units = UnitsToFormat();
    const bool allFonts = ApplyFormat(values, units, model_.Fonts());
    // Done even when some fonts found no room, so a refusal here does not mean that nothing
    // changed.
    StoreFormatted(units);
    return allFonts ? HtwResult{} : HtwResult::Refusal(Str::OverMaxFonts);
}

std::string HtwEditor::GetLinkTarget() const {
    const CHtwTextBuffer units = UnitsToFormat();
    const std::uint8_t slot = units.AttributesAt(0).link;
    for (Offset pos = 0; pos < units.Length(); pos = units.NextCharPos(pos)) {
        // Units with different targets give an empty result.
        if (units.AttributesAt(pos).link != slot) return {};
    }
    return model_.Page().links[slot];
}

HtwResult HtwEditor::SetLinkTarget(std::string_view target) {
    // Slot 0 removes the link. That works without a selection too, so that typing behind a link
    // can go on outside it.
    std::optional<std::uint8_t> slot = 0;
    if (!target.empty()) {
        if (!cursor_.HasSelection() || target == GetLinkTarget()) return {};
        ClearUndo();
        // Purged first, so that slots no longer used by the text can be given out again.
        model_.Page().PurgeLinkSlots(model_.Text());
        slot = model_.Page().AllocLinkSlot(target);
        if (!slot) return HtwResult::Refusal();
    }
    CHtwTextBuffer units = UnitsToFormat();
    for (Offset pos = 0; pos < units.Length(); pos = units.NextCharPos(pos)) {
        units.AttributesAt(pos).link = *slot;
    }
    StoreFormatted(units);
    return {};
}
