// Typing, deleting, the clipboard, Undo and Redo.
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "res/strings.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "text/model/box.h"
#include "text/model/text_file.h"
#include "text/ui/edit_window.h"

namespace {

// Each record of typed text holds fewer than 4,096 bytes; longer text takes several.
constexpr std::size_t kMaxRecordedText = 4095;

// The form is read afresh on each call, so a changed setting counts from the next key. Auto indent
// and overwrite are left to the callers: InsertTyped sets both, CellsOfTyped only overwrite, and
// OnEditPaste neither.
TypingOptions PaddingOptions() {
    const CabinetForm& form = g_cabinet.live.form;
    return {.freeCursor = form.freeCursor != 0,
            .fill = form.spacesForTab != 0 ? FillStyle::Blanks : FillStyle::TabsAndBlanks};
}

}  // namespace

// The order of the tests matters: Tab with a selection has to reach the indent commands before the
// branch that turns Tab into blanks, or it would be typed over the selection.
void CQuenzEV::OnChar(std::string_view bytes, Qt::KeyboardModifiers modifiers) {
    if (bytes == "\b") {
        Backspace();
    } else if (bytes == "\t" && HasSelection()) {
        RunOwnCommand(modifiers.testFlag(Qt::ShiftModifier) ? Cmd::Unindent : Cmd::Indent);
    } else if (bytes == "\t" && g_cabinet.live.form.spacesForTab != 0) {
        const auto stops = g_enableTabPosition != 0 ? g_tabStops : std::span<const int>();
        // The result is used as a number of blanks, so it is a distance from the caret column and
        // not a column itself.
        const int count = GetNextTabStop(Rows().Layout(), Caret().column, stops);
        InsertTyped(std::string(static_cast<std::size_t>(count), ' '));
    } else {
        InsertTyped(bytes == "\r" ? kCrLf : bytes);
    }
}

// Works as Left followed by the deletion of one character, and is recorded as those two records.
// With a selection the move is left out, and DeleteChars removes the selection.
void CQuenzEV::Backspace() {
    if (!HasSelection()) {
        if (Caret() == Cell{} || document_.IsReadOnlyBeep()) return;
        // Offset 0 in a cell other than the first means a caret in free space with no character
        // before it, so there is nothing to delete and the key acts as Home.
        if (CaretOffset() == 0) return PressKey(OperationKind::KeyHome);
        // Left must not use the free cursor here, in playback either. With Shift it does not.
        const bool differs = MotionTarget(Motion::Left, g_cabinet.live.form.freeCursor != 0) !=
                             MotionTarget(Motion::Left, false);
        g_operationRecorder.RecordOperation(OperationKind::KeyLeft, differs ? kRecordedShift : 0);
        caret_.MoveTo(Rows().PrevChar(CaretOffset()));
    }
    DeleteChars(1);
}

// False means that the document refused the text; empty input counts as success. Recording comes
// first, so keys typed into a read-only document are still recorded.
bool CQuenzEV::InsertTyped(std::string_view bytes, Typing typing) {
    if (typing == Typing::Keyboard) {
        for (const std::string_view piece : SplitTypedText(bytes, kMaxRecordedText))
            g_operationRecorder.RecordOperation(OperationKind::TypedText, 0, piece);
    }
    if (document_.IsReadOnlyBeep()) return false;
    if (bytes.empty()) return true;

    // When typing replaces a selection, overwrite is switched off, or the characters after the
    // selection would be lost as well.
    const bool replaces = HasSelection() && g_deleteSelectionAtInput != 0;
    TypingOptions options = PaddingOptions();
    options.autoIndent = g_cabinet.live.form.autoIndent != 0;
    options.overwrite = g_overwriteMode && typing == Typing::Keyboard && !replaces;
    // In overwrite mode Enter only moves to the start of the next row. With 10 rows, row 8 goes to
    // row 9, but on row 9 the test 10 < 10 fails and a line break is typed.
    if (options.overwrite && bytes == kCrLf && Caret().row + 1 < Rows().RowCount()) {
        caret_.ClearSelection();
        SetCaret({0, Caret().row + 1});
        return true;
    }
    return TypeAtCaret(bytes, options);
}

bool CQuenzEV::TypeAtCaret(std::string_view bytes, const TypingOptions& options) {
    if (HasSelection() && g_deleteSelectionAtInput != 0) {
        // A box selection has no stream range, so the empty range stands in and the growth is the
        // full size of the new bytes. Both checks come before the deletion, so a refusal leaves
        // the selected text in place. Replacing 10 bytes with 4 gives a growth of -6.
        const TextRange selection = StreamSelection().value_or(TextRange{});
        if (document_.Model().WouldHide(selection, bytes)) {
            ShowMessage(Str::OverMaxLines);
            return false;
        }
        const int growth = static_cast<int>(bytes.size()) - selection.Length();
        if (!document_.EnsureCapacity(growth) || !DeleteSelection()) return false;
    }
    // A selection is still here when input does not delete it; its text stays, and the new bytes
    // go in at the caret.
    ClearSelection();

    Edit edit = PlanTyping(Rows(), Caret(), bytes, options);
    // A caret in the text beyond the last row has no cell of its own.
    if (edit.range.begin != CaretOffset())
        edit = {{CaretOffset(), CaretOffset()}, std::string(bytes)};
    if (!document_.ReplaceShown(edit.range, edit.bytes, UndoStyle::Overwrite)) return false;
    // The old end plus the growth is the end of the new text: if 5 bytes replace the range 10 to
    // 12, the growth is 3 and the caret goes to 15.
    MoveCaretTo(edit.range.end + edit.Growth());
    return true;
}

// Tells where typed bytes would be shown, without changing the text. It has to plan the edit as
// TypeAtCaret does, or the cells would differ from the later result.
std::vector<Cell> CQuenzEV::CellsOfTyped(std::string_view bytes) const {
    if (HasStreamSelection() && g_deleteSelectionAtInput != 0)
        return Rows().CellsOfReplacement(*StreamSelection(), bytes);
    TypingOptions options = PaddingOptions();
    options.overwrite = g_overwriteMode;
    Edit edit = PlanTyping(Rows(), Caret(), bytes, options);
    if (edit.range.begin != CaretOffset())
        edit = {{CaretOffset(), CaretOffset()}, std::string(bytes)};
    // The padding up to a caret beyond the row end comes first.
    std::vector<Cell> cells = Rows().CellsOfReplacement(edit.range, edit.bytes);
    // Keeps one cell for each typed byte and one for the position after them. With 4 bytes of
    // padding before 3 typed bytes, the first 4 of 8 cells go.
    cells.erase(cells.begin(), cells.end() - std::ssize(bytes) - 1);
    return cells;
}

bool CQuenzEV::InsertAt(Offset pos, std::string_view bytes) {
    pos = std::clamp(pos, 0, Text().Length());
    if (!document_.ReplaceShown({pos, pos}, bytes)) return false;
    MoveCaretTo(pos + static_cast<int>(bytes.size()));
    return true;
}

void CQuenzEV::DeleteChars(int count) {
    g_operationRecorder.RecordOperation(OperationKind::Deletion, count);
    if (Text().IsEmpty() || document_.IsReadOnlyBeep()) return;
    if (HasSelection()) {
        DeleteSelection();
    } else if (const TextRange range = PlanDeletion(Rows(), CaretOffset(), count);
               !range.IsEmpty() && document_.Delete(range)) {
        MoveCaretTo(range.begin);
    }
}

// True also when nothing is selected or the box holds nothing to delete; false only when the
// document refuses the change.
bool CQuenzEV::DeleteSelection() {
    if (const std::optional<TextRange> range = StreamSelection()) {
        if (!document_.Delete(*range)) return false;
        SelectRange(range->begin, range->begin);
    } else if (const std::optional<Box> box = BoxSelection()) {
        // Taken before the text changes, so that the caret can return to the left edge of the box
        // in its own row.
        const Cell caret{box->left, caret_.BoxRow()};
        const std::optional<Edit> edit = PlanBoxDeletion(Rows(), *box);
        if (edit && !document_.Replace(edit->range, edit->bytes, UndoStyle::BoxDeletion))
            return false;
        caret_.ClearSelection();
        SetCaret(caret);
    }
    return true;
}

void CQuenzEV::OnEditCopy() {
    g_operationRecorder.RecordTextCommand(Cmd::Copy);
    if (HasSelection()) SetClipboardBytes(SelectedBytes());
}

void CQuenzEV::OnEditCut() {
    g_operationRecorder.RecordTextCommand(Cmd::Cut);
    if (document_.IsReadOnlyBeep() || !HasSelection()) return;
    SetClipboardBytes(SelectedBytes());
    DeleteSelection();
}

void CQuenzEV::OnEditPaste() {
    g_operationRecorder.RecordTextCommand(Cmd::Paste);
    if (document_.IsReadOnlyBeep()) return;
    if (const std::optional<std::string> bytes = ClipboardBytes()) {
        // A lead byte at the end would take the character after the caret into a pair.
        const std::string text = NormalizeInsertText(bytes->substr(0, bytes->find('\0')));
        // Calls TypeAtCaret and not InsertTyped, which would record the pasted bytes as typed text
        // on top of the Paste command.
        if (!text.empty()) TypeAtCaret(text, PaddingOptions());
    }
}

void CQuenzEV::OnEditUndo() {
    g_operationRecorder.RecordTextCommand(Cmd::Undo);
    if (document_.Model().CanUndo()) TakeUndoStep(&CQuenzDoc::Undo);
}

void CQuenzEV::OnEditRedo() {
    g_operationRecorder.RecordTextCommand(Cmd::Redo);
    if (document_.Model().CanRedo()) TakeUndoStep(&CQuenzDoc::Redo);
}

// Both callers ask first whether there is a step to take, so the selection survives an Undo or
// Redo that has nothing to do.
void CQuenzEV::TakeUndoStep(std::optional<Offset> (CQuenzDoc::*step)()) {
    ClearSelection();
    if (document_.IsReadOnlyBeep()) return;
    if (const std::optional<Offset> pos = (document_.*step)()) MoveCaretTo(*pos);
}
