// The frame's commands for all documents, for windows and for help.
#include "custom/model/operation_recorder.h"
#include "platform/child_frame.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/workspace.h"
#include "res/help_topics.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"

namespace {

// Passed to Bind beside the handlers below, which dereference the active view without a test of
// their own. CanSplit and IsSplit call it first for the same reason.
bool HasWindow(CMainFrame& frame) {
    return frame.GetActiveView() != nullptr;
}

// The file list has one window with one pane.
bool CanSplit(CMainFrame& frame) {
    return HasWindow(frame) && frame.GetActiveView()->GetDocument().Template().GetKind().splittable;
}

bool IsSplit(CMainFrame& frame) {
    return HasWindow(frame) && frame.GetActiveView()->Frame().Views().size() > 1;
}

// Read-only documents do not count, since OnSaveAll beeps at them instead of writing them. If the
// only modified document is read-only, the answer is false.
bool HasUnsavedText(CMainFrame& /*frame*/) {
    return std::ranges::any_of(g_textTemplate->Documents(), [](const auto& document) {
        return document->IsModified() && !document->IsReadOnly();
    });
}

// The text view is tested first, so the code after it deals with no view at all, which gives the
// help index, or with a view that is not text. Among those, the template tells the visual editor
// from the rest, which get the topic of the file list.
int ActiveWindowHelp(const CMainFrame& frame) {
    if (const TextView* text = frame.GetActiveTextView()) {
        const bool binary = text->GetTextDocument().Mode() == DocMode::Binary;
        return HelpContext(binary ? HelpId::HexView : HelpId::EditWindow);
    }
    const View* view = frame.GetActiveView();
    if (view == nullptr) return HelpContext(Cmd::HelpIndex);
    const bool visual = &view->GetDocument().Template() == g_htmlTemplate;
    return visual ? HelpContext(HelpId::VisualEditor) : HelpContext(Cmd::FileList);
}

void ShowHelpForActiveWindow(CMainFrame& frame) {
    ShowHelp(ActiveWindowHelp(frame));
}

void BindWindowCommands(CommandMap<CMainFrame>& commands) {
    commands.Bind(
        Cmd::NewWindow,
        [](CMainFrame& frame) {
            frame.GetWorkspace().AddFrame(frame.GetActiveView()->GetDocument());
        },
        CanSplit);
    commands.Bind(
        Cmd::SplitWindow, [](CMainFrame& frame) { frame.GetActiveView()->Frame().ToggleSplit(); },
        CanSplit);
    commands.Bind(
        Cmd::NextPane, [](CMainFrame& frame) { frame.GetActiveView()->Frame().ActivatePane(1); },
        IsSplit);
    commands.Bind(
        Cmd::PreviousPane,
        [](CMainFrame& frame) { frame.GetActiveView()->Frame().ActivatePane(-1); }, IsSplit);
    commands.Bind(
        Cmd::Cascade, [](CMainFrame& frame) { frame.GetWorkspace().cascadeSubWindows(); },
        HasWindow);
    commands.Bind(
        Cmd::Tile, [](CMainFrame& frame) { frame.GetWorkspace().tileSubWindows(); }, HasWindow);
    commands.Bind(
        Cmd::ArrangeIcons, [](CMainFrame& frame) { frame.GetWorkspace().ArrangeIcons(); },
        HasWindow);
}

void BindHelpCommands(CommandMap<CMainFrame>& commands) {
    // The id is captured by value because the handler outlives the loop variable.
    for (const Cmd id : {Cmd::HelpIndex, Cmd::UsingHelp, Cmd::DefaultHelp}) {
        commands.Bind(id, [id](CMainFrame&) { ShowHelp(HelpContext(id)); });
    }
    commands.Bind(Cmd::Help, ShowHelpForActiveWindow);
    commands.Bind(Cmd::ContextHelp, [](CMainFrame& frame) {
        // The topic is worked out when the callback runs, from the window that is active then, not
        // when the command is given. The callback holds a reference to the frame, which must still
        // exist at that time.
        BeginContextHelp([&frame] { ShowHelpForActiveWindow(frame); });
    });
}

}  // namespace

void CMainFrame::OnCloseAll() {
    g_operationRecorder.RecordFrameCommand(Cmd::CloseAll);
    for (const auto& document : g_textTemplate->Documents()) {
        const bool silently = document->Path().empty() && g_closeUntitledWithoutPrompt;
        // SaveModified returning false ends the whole command. With three documents and a refusal
        // at the second, the first is already closed while the second and third stay open. An
        // untitled document skips this step when the setting says so, and its text is then dropped
        // without a question.
        if (!silently && !document->SaveModified()) return;
        document->OnCloseDocument();
    }
}

void CMainFrame::OnSaveAll() {
    g_operationRecorder.RecordFrameCommand(Cmd::SaveAll);
    for (const auto& document : g_textTemplate->Documents()) {
        // A read-only document gives a beep even if it was not modified, and the loop goes on to
        // the next one.
        if (document->IsReadOnly()) {
            Beep();
        } else if (document->IsModified()) {
            // The path is passed as a string of its own, so that a change to the document's path
            // during the save cannot alter the argument. The result is not looked at, and the
            // remaining documents are saved in any case.
            document->DoSave(std::string(document->Path()));
        }
    }
}

// The command map belongs to the class and not to one frame, so each handler receives its frame as
// an argument and no frame is needed here. Close All and Exit are bound without a condition.
void BindFrameCommands() {
    CommandMap<CMainFrame>& commands = CMainFrame::Commands();
    commands.Bind(Cmd::CloseAll, &CMainFrame::OnCloseAll);
    commands.Bind(Cmd::SaveAll, &CMainFrame::OnSaveAll, HasUnsavedText);
    commands.Bind(Cmd::Exit, [](CMainFrame& frame) { frame.close(); });
    BindWindowCommands(commands);
    BindHelpCommands(commands);
}
