#include "custom/ui/operations.h"

#include <QGuiApplication>

#include "custom/model/operation_files.h"
#include "custom/model/operation_recorder.h"
#include "custom/ui/operation_dialogs.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_custom.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/program_paths.h"
#include "shell/ui/main_frame.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

QString RecordPaneText() {
    if (g_operationRecorder.IsRecording())
        return Tr(Str::RecordPane).arg(Tr("Rec", "記録")).arg(g_operationRecorder.Count());
    if (g_operationRecorder.IsPlaying()) return Tr(Str::RecordPane).arg(Tr("Playing", "再生"), " ");
    return {};
}

class WindowsHost : public RecorderHost {
public:
    // Without a text window its records are skipped; a binary document ends the playback.
    bool Replay(const OperationRecord& record) override {
        const OneCommand command;
        if (record.kind == OperationKind::FrameCommand) {
            // It may open a dialog, and shows the wait cursor itself where it takes long.
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
            SendCommand(Cmd{record.id});
            QGuiApplication::restoreOverrideCursor();
        } else if (CQuenzView* view = ActiveTextView()) {
            if (!view->IsTextMode()) return false;
            view->EditWindow()->PlayOperation(record);
        }
        return true;
    }
    void OnRecorderChanged() override {
        MainFrame().StatusBar().SetPaneTextCached(Pane::Recorder, RecordPaneText());
    }
    void OnBufferFull() override { ShowMessage(Str::OperationBufferFull); }
    void OnPlaybackRefused() override { Beep(); }
};

CommandState RecordState(CMainFrame&) {
    CommandState state;
    state.text = g_operationRecorder.IsRecording() ? Tr("&Stop Recording", "記録の終了(&R)")
                                                   : Tr("&Start Recording", "記録の開始(&R)");
    return state;
}

bool HasRecords(CMainFrame&) {
    return g_operationRecorder.Count() != 0;
}

void Report(const std::optional<Message>& failure) {
    if (failure) ShowMessage(*failure);
}

}  // namespace

void CQuenzEV::PlayOperation(const OperationRecord& record) {
    using enum OperationKind;
    if (record.kind >= KeyHome && record.kind <= KeyEscape)
        PressKey(record.kind, record.id & (kRecordedShift | kRecordedCtrl));
    else if (record.kind == TextCommand)
        RunOwnCommand(Cmd{record.id});
    else if (record.kind == TypedText)
        InsertTyped(record.data);
    else if (record.kind == Deletion)
        DeleteChars(record.id);
    else if (record.kind == OperationKind::FindReplace)
        OnFindReplace();
    else if (record.kind == OperationKind::FindBox)
        FindFromFindBox(StoredDirection(record.id));
}

void CMainFrame::OnRecordOperations() {
    if (g_operationRecorder.IsRecording())
        g_operationRecorder.StopRecording();
    else if (CheckFreeMemory(kOperationsMemory))
        g_operationRecorder.StartRecording();
}

void CMainFrame::OnPlayOperations() {
    if (!CheckFreeMemory(kOperationsMemory)) return;
    const WaitCursor wait;
    g_operationRecorder.Play();
}

void CMainFrame::OnSaveOperations() {
    if (!CheckFreeMemory(kOperationsMemory)) return;
    PurgeMissingOperations();
    const std::optional<OperationsToSave> choice = AskToSaveOperations();
    if (!choice) return;

    if (choice->replaces) Report(g_keyAssignTable.DeleteOperationKeys(choice->name));
    if (const std::optional<Message> failure =
            g_operationRecorder.SaveMacroFile(choice->name, choice->comment)) {
        ShowFileMessage(*failure, MakeMacroPath(choice->name));
    }
    if (choice->key) {
        Report(g_keyAssignTable.Add(*choice->key, KeyTarget::Operation(choice->name)));
        if (const std::optional<Message> failure = g_keyAssignTable.Save()) {
            ShowFileMessage(*failure, g_keyFilePath);
        }
    }
}

void CMainFrame::OnLoadOperations() {
    if (!CheckFreeMemory(kOperationsMemory)) return;
    const std::optional<OperationsToLoad> choice = AskToLoadOperations(g_operationRecorder.Name());
    if (!choice) return;
    if (choice->play)
        g_operationRecorder.Play(choice->name);
    else
        g_operationRecorder.LoadMacro(choice->name);
}

void BindOperationCommands() {
    static WindowsHost host;
    g_operationRecorder.SetHost(&host);

    auto& commands = CMainFrame::Commands();
    commands.Bind(Cmd::RecordOperations, &CMainFrame::OnRecordOperations, RecordState);
    commands.Bind(Cmd::PlayOperations, &CMainFrame::OnPlayOperations, HasRecords);
    commands.Bind(Cmd::SaveOperations, &CMainFrame::OnSaveOperations, HasRecords);
    commands.Bind(Cmd::LoadOperations, &CMainFrame::OnLoadOperations);
}

void PurgeMissingOperations() {
    Report(g_keyAssignTable.PurgeMissingOperations(MacroExists));
}
