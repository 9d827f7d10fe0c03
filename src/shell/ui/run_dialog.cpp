/*
 * Asks the user for a program, its arguments and the way to run it. The Run dialog starts from the
 * newest history entry, and its form fields work on the members of `entry_`, which `AskForCommand`
 * copies out after the dialog is accepted. Choosing an older command or browsing for a program
 * refills the other fields through `ShowDetails`, and `CheckCommand` is the rule that the command
 * has to pass.
 */
#include "shell/ui/run_dialog.h"

#include "base/command_ids.h"
#include "base/files.h"
#include "base/paths.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_shell.h"

namespace {

constexpr Phrase kArgumentsLabel{"&Arguments:", "引数(&A):"};
constexpr int kMaxPromptedArguments = 256;
constexpr int kAllFilesFilter = 1;

class CRunDialog : public Dialog {
public:
    explicit CRunDialog(const std::vector<RunHistoryEntry>& history);

    const RunHistoryEntry& Entry() const { return entry_; }

private:
    void ShowDetails(const RunHistoryEntry& entry);
    bool CheckCommand();
    void OnBrowse();

    RunHistoryEntry entry_;
    QComboBox* command_;
    QLineEdit* arguments_;
    QLineEdit* directory_;
    QCheckBox* internalCommand_;
    QCheckBox* redirectOutput_;
    QCheckBox* runMinimized_;
};

CRunDialog::CRunDialog(const std::vector<RunHistoryEntry>& history)
    : Dialog(Tr("Run", "実行"), HelpContext(Cmd::Run)) {
    // This comes before the fields are made, as they take their first values from `entry_`. With
    // an empty history it stays a default entry.
    if (!history.empty()) entry_ = history.front();
    // The list has the order of `history`, so an index in the combo box is also an index into
    // `history`.
    std::vector<std::string> commands;
    for (const RunHistoryEntry& entry : history) commands.push_back(entry.command);

    Form form = Fields();
    command_ = form.History(Tr("&Command:", "コマンド(&C):"), entry_.command, commands, kMaxPath,
                            FieldBytes::Path);
    form.ButtonBeside(command_, Tr("&Browse...", "参照(&B)..."), [this] { OnBrowse(); });
    form.Rule([this] { return CheckCommand(); });
    arguments_ = form.Text(Tr(kArgumentsLabel), entry_.arguments, kMaxPath, FieldBytes::Path);
    directory_ = form.Text(Tr("&Initial Directory:", "作業ディレクトリ(&I):"), entry_.directory,
                           kMaxPath, FieldBytes::Path);
    internalCommand_ =
        form.Check(Tr("Internal &DOS Command", "DOS 内部コマンド(&D)"), entry_.internalCommand);
    redirectOutput_ =
        form.Check(Tr("&Redirect Output", "出力をリダイレクト(&R)"), entry_.redirectOutput);
    runMinimized_ = form.Check(Tr("Run &Minimized", "最小化して実行(&M)"), entry_.runMinimized);

    // `activated` reports a choice by the user, not a change made by code. The lambda holds
    // `history` by reference, so the caller's vector must outlive the dialog.
    connect(command_, &QComboBox::activated, this,
            [this, &history](int index) { ShowDetails(history.at(index)); });
}

void CRunDialog::ShowDetails(const RunHistoryEntry& entry) {
    arguments_->setText(FromPath(entry.arguments));
    directory_->setText(FromPath(entry.directory));
    internalCommand_->setChecked(entry.internalCommand != 0);
    redirectOutput_->setChecked(entry.redirectOutput != 0);
    runMinimized_->setChecked(entry.runMinimized != 0);
}

// An internal command only has to be non-empty; any other must also pass `ProgramExists`. An empty
// field gets the beep alone, an unknown program the message too.
bool CRunDialog::CheckCommand() {
    const std::string command = ToPath(command_->currentText());
    if (!command.empty() && (internalCommand_->isChecked() || ProgramExists(command))) return true;
    Beep();
    if (!command.empty()) ShowMessage(Str::FileDoesNotExist);
    return RefuseField(command_);
}

void CRunDialog::OnBrowse() {
    if (const std::optional<std::string> path = BrowseForProgram(Tr(Str::Browse))) {
        command_->setEditText(FromPath(*path));
        // A default entry replaces the details, so that nothing entered for the previous command
        // is passed to the new program.
        ShowDetails({});
    }
}

}  // namespace

std::optional<RunHistoryEntry> AskForCommand(const std::vector<RunHistoryEntry>& history) {
    CRunDialog dialog(history);
    // The entry is copied, since the one that `Entry` refers to ends with the dialog.
    return dialog.Run() ? std::optional(dialog.Entry()) : std::nullopt;
}

bool AskForArguments(std::string& arguments) {
    Dialog dialog(Tr("Set Argument", "引数の設定"));
    dialog.Fields().Text(Tr(kArgumentsLabel), arguments, kMaxPromptedArguments, FieldBytes::Path);
    return dialog.Run();
}

std::optional<std::string> BrowseForProgram(const QString& title) {
    return BrowseForFile(title, Tr(Str::ProgramFilter), {}, kAllFilesFilter);
}
