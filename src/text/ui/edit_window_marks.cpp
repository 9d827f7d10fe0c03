// The commands for bookmarks and text marks.
#include "platform/messages.h"
#include "shell/model/cabinet.h"
#include "text/ui/edit_window.h"

// Toggles, clears and visits the two kinds of marks kept in the document's model. Each command
// records itself first, so it is in the record even if it then finds nothing to do. Commands that
// really changed a mark end in OnMarksChanged with the save option of their kind, which refreshes
// all views and sets the modified flag only if that kind is saved. The visiting commands change no
// marks; they show the row and leave the caret at the start of the mark.
void CQuenzEV::OnMarksChanged(int savedOption) {
    // Only a save brings the marks to the attribute file.
    if (savedOption != 0) document_.SetModifiedFlag();
    document_.UpdateAllViews(Hint::AttributesChanged);
}

void CQuenzEV::OnToggleBookmark() {
    g_operationRecorder.RecordTextCommand(Cmd::ToggleBookmark);
    // The caret can be on a row that the text does not have; there is nothing to mark there.
    if (Caret().row >= Rows().RowCount()) return;
    // The selection is tested first, so ToggleBookmark does not run and no mark changes while text
    // is selected.
    if (HasSelection() || !ToggleBookmark(document_.Model().GetMarks(), Rows(), Caret().row))
        return Beep();
    OnMarksChanged(g_cabinet.live.form.saveBookmarks);
}

void CQuenzEV::OnGoToBookmark(MarkDirection direction) {
    g_operationRecorder.RecordTextCommand(direction == MarkDirection::Next ? Cmd::NextBookmark
                                                                           : Cmd::PreviousBookmark);
    const auto row = FindBookmarkRow(document_.Model().GetMarks(), Rows(), Caret().row, direction);
    if (!row) return Beep();
    const Offset start = Rows().RowStart(*row);
    ShowMarkRow({start, start});
    SelectRange(start, start);
}

void CQuenzEV::OnClearAllBookmarks() {
    g_operationRecorder.RecordTextCommand(Cmd::ClearAllBookmarks);
    // The exchange empties the list and hands back the old one, so clearing an empty list does not
    // touch the modified flag.
    if (!std::exchange(document_.Model().GetMarks().bookmarks, {}).empty()) {
        OnMarksChanged(g_cabinet.live.form.saveBookmarks);
    }
}

void CQuenzEV::OnToggleTextMark() {
    g_operationRecorder.RecordTextCommand(Cmd::ToggleTextMark);
    if (BoxSelection()) return Beep();
    Marks& marks = document_.Model().GetMarks();
    const std::optional<TextRange> selection = StreamSelection();
    // Without a selection the range is the character at the caret: offset 10 gives 10 to 11, or 10
    // to 12 for a two-byte character.
    const TextRange range =
        selection.value_or(TextRange{CaretOffset(), Rows().NextChar(CaretOffset())});
    // Removal is tried first. Only a real selection can add a mark, so the single character at the
    // caret serves just to remove one.
    if (!RemoveTextMark(marks, range) && !(selection && AddTextMark(marks, Text(), range)))
        return Beep();
    ClearSelection();
    OnMarksChanged(g_cabinet.live.form.saveTextMarks);
}

void CQuenzEV::OnGoToTextMark(MarkDirection direction) {
    g_operationRecorder.RecordTextCommand(direction == MarkDirection::Next ? Cmd::NextTextMark
                                                                           : Cmd::PreviousTextMark);
    const auto range = FindTextMark(document_.Model().GetMarks(), CaretOffset(), direction);
    if (!range) return Beep();
    ShowMarkRow(*range);
    // Passing the start twice selects nothing, so the marked text is not inverted.
    SelectRange(range->begin, range->begin);
}

void CQuenzEV::OnClearAllTextMarks() {
    g_operationRecorder.RecordTextCommand(Cmd::ClearAllTextMarks);
    if (!std::exchange(document_.Model().GetMarks().textMarks, {}).empty()) {
        OnMarksChanged(g_cabinet.live.form.saveTextMarks);
    }
}
