/*
 * Carries out the print commands of a text view and passes Print, Print Preview and Page Layout to
 * the operation recorder. Where a handler needs choices, it takes them from a dialog, or works
 * without one during playback. It records the command only after that, so a cancelled dialog
 * leaves no record.
 */
#include "text/ui/print_commands.h"

#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "text/ui/edit_window.h"
#include "text/ui/page_layout_dialog.h"
#include "text/ui/print_job.h"
#include "text/ui/view.h"

namespace {

void OnPrint(CQuenzView& view) {
    if (!CheckFreeMemory()) return;
    // Stays empty unless the user chooses the selection in the dialog. Playback shows no dialog,
    // so it prints without a range, on the default printer.
    std::optional<TextRange> selection;
    if (g_operationRecorder.IsPlaying()) {
        UseDefaultPrinter(view.Doc());
    } else {
        const CQuenzEV& window = *view.EditWindow();
        const auto scope = ShowPrintDialog(view.Doc(), {.selection = window.HasStreamSelection()});
        if (!scope) return;
        if (scope == PrintScope::Selection) selection = window.StreamSelection();
    }
    g_operationRecorder.RecordFrameCommand(Cmd::Print);
    TextPrintJob job(view.Doc(), selection);
    Print(job);
}

void OnPrintPreview(CQuenzView& view) {
    if (!CheckFreeMemory()) return;
    g_operationRecorder.RecordFrameCommand(Cmd::PrintPreview);
    TextPrintJob job(view.Doc(), std::nullopt);
    // Printing from the preview is the command Print, with a job of its own.
    ShowPrintPreview(view.Doc(), job, g_previewPages, [&view](int) { OnPrint(view); });
}

void OnPageLayout(CQuenzView& /*view*/) {
    // A copy, because the dialog may change its values even when it is cancelled. g_printLayout is
    // written only after the dialog or the record has been accepted.
    std::optional<PageLayoutValues> values = PageLayoutValues::From(g_printLayout);
    if (g_operationRecorder.IsPlaying()) {
        values = PageLayoutValues::LoadRecorded(g_operationRecorder.ReplayData());
        // An unreadable record is rejected here, before anything is stored.
        if (!values) return g_operationRecorder.RejectReplayedRecord();
    } else if (!CPageLayoutDlg(*values).Run()) {
        return;
    }
    values->StoreIn(g_printLayout);
    g_operationRecorder.RecordFrameCommand(Cmd::PageLayout, values->Serialize());
}

}  // namespace

void BindPrintCommands() {
    CommandMap<CQuenzView>& commands = CQuenzView::Commands();
    commands.Bind(Cmd::Print, OnPrint, &CQuenzView::IsTextMode);
    commands.Bind(Cmd::PrintPreview, OnPrintPreview, &CQuenzView::IsTextMode);
    // Unlike the two above, this has no text mode condition, as it only edits the shared layout.
    commands.Bind(Cmd::PageLayout, OnPageLayout);
    CQuenzApp::Commands().Bind(Cmd::PrintSetup, [](CQuenzApp&) { ShowPrintSetup(); });
}
