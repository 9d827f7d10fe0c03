// Jump, and the commands that insert the date, the time or a string.

#include "base/byte_io.h"
#include "platform/messages.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "text/model/insert_string.h"
#include "text/model/jump_target.h"
#include "text/ui/edit_window.h"
#include "text/ui/insert_string_dialog.h"
#include "text/ui/jump_dialog.h"

namespace {

// Holds two field orders, of which OnInsertDate takes the one that Text() returns; ExpandVariables
// fills in the $ fields at the moment of insertion.
constexpr Phrase kDateTemplate{"$m/$d/$y", "$y/$m/$d"};
constexpr const char* kTimeTemplate = "$H:$M:$S";

// Lives outside the dialogs and is shared by all edit windows, since each new jump dialog is built
// with it.
std::string g_jumpText;

// During playback the line comes from the record and no dialog opens. An empty result stands for a
// cancelled dialog as well as a refused record, so the caller only has to return.
std::optional<int> AskJumpLine() {
    if (g_operationRecorder.IsPlaying()) {
        ByteReader reader(g_operationRecorder.ReplayData());
        const int line = reader.I32();
        // Both tests are needed: the record may be too short to yield a number, or yield one that
        // is no jump line.
        if (reader.Ok() && IsJumpLine(line)) return line;
        g_operationRecorder.RejectReplayedRecord();
        return std::nullopt;
    }
    CJumpDialog dialog(CJumpDialog::Mode::Line, g_jumpText);
    return dialog.Run() ? std::optional(dialog.Target()) : std::nullopt;
}

std::optional<StringInsertion> AskInsertion() {
    if (g_operationRecorder.IsPlaying()) {
        const auto insertion = StringInsertion::Parse(g_operationRecorder.ReplayData());
        if (!insertion) g_operationRecorder.RejectReplayedRecord();
        return insertion;
    }
    // The position is kept as a plain int between dialogs, so it is turned back into the enum
    // here; OnInsertString does the opposite cast.
    CInsertStringDlg dialog({InsertionPosition{g_insertionPosition}, g_insertionString});
    return dialog.Run() ? std::optional(dialog.Insertion()) : std::nullopt;
}

void InsertFixedTemplate(CQuenzEV& window, Cmd id, const char* text) {
    // Recorded before the checks, so the command stands in the record even when a selection or a
    // read-only document makes it do nothing.
    g_operationRecorder.RecordTextCommand(id);
    if (window.HasSelection() || window.Doc().IsReadOnlyBeep()) return;
    window.InsertTyped(ExpandVariables(text, {}), CQuenzEV::Typing::Command);
}

}  // namespace

void CQuenzEV::OnJump() {
    const std::optional<int> line = AskJumpLine();
    if (!line) return;
    // The line number is recorded, not the row found for it, so playback works out the row again
    // from the layout and setting of that time.
    g_operationRecorder.RecordTextCommand(Cmd::Jump, ByteWriter().I32(*line).Data());

    // The unit follows the form setting, so the same number can lead to different rows once a line
    // wraps.
    const LineCounting counting =
        g_cabinet.live.form.numberTextLines ? LineCounting::TextLines : LineCounting::DisplayRows;
    const std::optional<int> row = RowOfJumpLine(Rows(), *line, counting);
    if (!row) return Beep();
    ClearSelection();
    ShowPosition(*row);
}

void CQuenzEV::OnInsertDate() {
    InsertFixedTemplate(*this, Cmd::InsertDate, kDateTemplate.Text());
}

void CQuenzEV::OnInsertTime() {
    InsertFixedTemplate(*this, Cmd::InsertTime, kTimeTemplate);
}

// Without a selection the string goes in once, at the caret or at an end of its row. A stream
// selection with a line position inserts on the selected rows. A box, or a selection with the
// position Cursor, inserts nothing.
void CQuenzEV::OnInsertString() {
    const std::optional<StringInsertion> insertion = AskInsertion();
    if (!insertion) return;
    g_operationRecorder.RecordTextCommand(Cmd::InsertString, insertion->Serialize());
    // Remembered before the checks below, so an empty string or a read-only document still changes
    // what the next dialog starts with.
    g_insertionString = insertion->text;
    g_insertionPosition = static_cast<int>(insertion->position);
    if (insertion->text.empty() || Doc().IsReadOnlyBeep()) return;

    const Cell caret = Caret();
    // Taken before SetCaret can move the caret, so the variables tell where the user stood. They
    // count from one: row 4, column 0 becomes 5 and 1.
    const TemplateValues values{Doc().Path(), caret.row + 1, caret.column + 1};
    const std::optional<TextRange> selection = StreamSelection();
    if (!HasSelection()) {
        // Not through the keys Home and End, which would be recorded after this command.
        if (insertion->position == InsertionPosition::LineTop) SetCaret({0, caret.row});
        if (insertion->position == InsertionPosition::LineEnd)
            SetCaret(Rows().RowEndCell(caret.row));
        InsertTyped(ExpandVariables(insertion->text, values), Typing::Command);
    } else if (selection && insertion->position != InsertionPosition::Cursor) {
        if (!RunPlan([&] { return InsertOnRows(Rows(), *selection, *insertion, values); })) return;
        ClearSelection();
        // Puts the caret back on the cell it had before the rows were changed.
        SetCaret(caret);
    }
}
