/*
 * Runs programs for the Run command and the user's tools, and opens the current directory for
 * Explorer. Both ways to run a program meet in `RunProgram`: it builds a command from the entry
 * and the values of the active text view, sets up a `QProcess`, and starts it either detached or
 * with its output captured. `BindToolCommands` ties these functions to their commands.
 */
#include "shell/ui/user_tools.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <algorithm>

#include "base/paths.h"
#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "shell/model/tool_command.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/output_capture.h"
#include "shell/ui/run_dialog.h"
#include "text/model/expand_variables.h"

namespace {

ToolValues ValuesOf(const TextView* view) {
    TemplateValues values{.line = 1, .column = 1, .bytes = TemplateBytes::Native};
    if (view != nullptr && view->GetTextDocument().Mode() == DocMode::Text) {
        const auto [topRow, column, row] = view->GetCaretInfo();
        values.line += row;
        values.column += column;
    }
    // The lambda holds a copy of `values`, as it is called after this function has returned. It
    // puts the dollar sign back before the code, so 'x' is expanded as "$x".
    return {view != nullptr ? view->GetDocument().Path() : "", [values](char code) {
                return ExpandVariables(std::string{'$', code}, values);
            }};
}

// `QProcess` takes Unicode, which has no form for a name that is not valid UTF-8.
bool SurvivesUnicode(const ToolCommand& command) {
    const auto survives = [](const std::string& bytes) { return ToPath(FromPath(bytes)) == bytes; };
    return survives(command.program) && survives(command.directory) &&
           std::ranges::all_of(command.arguments, survives);
}

void RunProgram(CMainFrame& frame, const RunHistoryEntry& entry) {
    ToolCommand command = BuildToolCommand(entry, ValuesOf(frame.GetActiveTextView()));
    // One part that does not survive is enough to have the whole command spelled anew, and this
    // must happen before any part becomes a `QString`.
    if (!SurvivesUnicode(command)) command = SpelledInAscii(command);
    QStringList arguments;
    for (const std::string& argument : command.arguments) arguments << FromPath(argument);

    auto process = std::make_unique<QProcess>();
    process->setProgram(FromPath(command.program));
    process->setArguments(arguments);
    process->setWorkingDirectory(FromPath(command.directory));
    // A program that reads its input meets the end of file at once and does not wait.
    process->setStandardInputFile(QProcess::nullDevice());
    // The capture takes over the process object. A detached program runs on after the object is
    // destroyed at the end of this function.
    const bool started =
        entry.redirectOutput ? RunWithCapturedOutput(std::move(process)) : process->startDetached();
    if (!started) Beep();
}

// An operation is played by the recorder, and any other kind runs as a program. The prompt edits
// the stored entry itself, so new arguments remain for the next time; after Cancel nothing runs.
void RunUserTool(CMainFrame& frame, int index) {
    UserToolEntry* stored = g_customizeData.FindUserTool(kUserToolCommands[index]);
    if (stored == nullptr) return;
    if (stored->kind == ToolKind::Operation) {
        g_operationRecorder.Play(stored->command);
    } else if (!stored->promptForArguments || AskForArguments(stored->arguments)) {
        RunProgram(frame, *stored);
    }
}

bool HasUserTool(CMainFrame& /*frame*/, int index) {
    return index < std::ssize(g_customizeData.tools);
}

void OnRun(CMainFrame& frame) {
    if (const auto entry = AskForCommand(g_customizeData.runHistory)) {
        // The dialog held a reference to this history and has ended by now. The entry is added
        // before the program starts, so a failed start does not keep it out.
        g_customizeData.AddToRunHistory(*entry);
        RunProgram(frame, *entry);
    }
}

void OnExplorer(CMainFrame& /*frame*/) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(FromPath(CurrentDirectory())))) Beep();
}

}  // namespace

void BindToolCommands() {
    CommandMap<CMainFrame>& commands = CMainFrame::Commands();
    commands.Bind(Cmd::Explorer, OnExplorer);
    commands.Bind(Cmd::Run, OnRun);
    commands.Bind(kUserToolCommands, RunUserTool, HasUserTool);
}
