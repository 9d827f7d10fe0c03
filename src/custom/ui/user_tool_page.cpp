/*
 * Edits the list of user tools on one page of a property sheet. `editor_` works on the list and
 * gets SaveEntry and ShowEntry as callbacks: the first checks the fields and stores them in the
 * entry shown, the second fills the fields from it. What can be edited depends on the kind of
 * entry: nothing for a separator, the title for an operation, and the program fields too for the
 * rest. Those fields come from two tables, whose indices also number the controls.
 */
#include <QMenu>

#include "base/files.h"
#include "base/paths.h"
#include "custom/ui/customize_pages.h"
#include "custom/ui/list_editor.h"
#include "custom/ui/list_layout.h"
#include "custom/ui/operation_dialogs.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/help_topics.h"
#include "res/strings.h"
#include "res/strings_custom.h"
#include "shell/ui/run_dialog.h"

namespace {

// Ties a label to the member of UserToolEntry that its control edits, so that the same loops can
// build, fill and save the controls.
template <class Value>
struct ToolField {
    Phrase label;
    Value UserToolEntry::*value;
};

// The fields that only a program has. The command comes first.
constexpr ToolField<std::string> kTexts[] = {
    {{"&Command:", "コマンド(&C):"}, &UserToolEntry::command},
    {{"&Arguments:", "引数(&A):"}, &UserToolEntry::arguments},
    {{"&Initial Directory:", "作業ディレクトリ(&I):"}, &UserToolEntry::directory},
};
// The order also sets the layout: the constructor puts the first two flags into the left column
// and the last two into the right one.
constexpr ToolField<int> kFlags[] = {
    {{"Internal &DOS Command", "DOS 内部コマンド(&S)"}, &UserToolEntry::internalCommand},
    {{"&Redirect Output", "出力をリダイレクト(&R)"}, &UserToolEntry::redirectOutput},
    {{"&Run Minimized", "最小化して実行(&Z)"}, &UserToolEntry::runMinimized},
    {{"&Prompt for Arguments", "実行時に引数を入力(&P)"}, &UserToolEntry::promptForArguments},
};

// "Grep" for "GREP".
std::string TitleFrom(const std::string& name) {
    // The case is changed on the Unicode text, not on bytes, and the cut comes last because a
    // change of case can alter the length in bytes.
    const QString text = FromPath(name);
    return std::string(
        CutAtCharacter(ToBytes(text.left(1).toUpper() + text.mid(1).toLower()), kMaxToolTitle));
}

// For an operation, `command` holds the operation's name and not a path; a separator has an empty
// one.
UserToolEntry NewTool(ToolKind kind, const std::string& title, const std::string& command) {
    return {{command}, kind, title};
}

class CUserToolPage : public PropertyPage {
public:
    explicit CUserToolPage(std::vector<UserToolEntry>& tools);

private:
    // Relies on the command being the first row of `kTexts`. Another order there would send the
    // checks of SaveProgram and the focus of OnNewCommand to the wrong field.
    ByteLineEdit* Command() const { return texts_.front(); }
    bool SaveEntry();
    bool SaveProgram(UserToolEntry& tool);
    void ShowEntry();
    void OnNew();
    void OnNewCommand();
    void OnNewOperation();

    ListEditor<UserToolEntry> editor_;
    QPushButton* new_;
    QMenu* newMenu_ = new QMenu(this);
    ByteLineEdit* title_ = new ByteLineEdit(kMaxToolTitle, FieldBytes::DocumentText);
    // Runs parallel to `kTexts`, as `flags_` does to `kFlags`. The pointers are set only in the
    // body of the constructor.
    std::array<ByteLineEdit*, std::size(kTexts)> texts_;
    std::array<QCheckBox*, std::size(kFlags)> flags_;
};

CUserToolPage::CUserToolPage(std::vector<UserToolEntry>& tools)
    : PropertyPage(Tr("User Tool", "ユーザーツール"), HelpId::UserToolPage),
      editor_(this, {[](const UserToolEntry& tool, QListWidgetItem& item) {
                         item.setText(FromBytes(tool.title));
                     },
                     [this] { return SaveEntry(); }, [this] { ShowEntry(); }}) {
    auto* buttons = new ButtonColumn;
    new_ = buttons->Add({"&New...", "新規(&N)..."}, [this] { OnNew(); });
    buttons->Add(kDeleteButton, [this] { editor_.Delete(); });
    buttons->Add(kMoveUpButton, [this] { editor_.MoveUp(); });
    buttons->Add(kMoveDownButton, [this] { editor_.MoveDown(); });
    newMenu_->addAction(Tr("&Command...", "コマンド(&C)..."), this, &CUserToolPage::OnNewCommand);
    newMenu_->addAction(Tr("&Operation...", "操作(&O)..."), this, &CUserToolPage::OnNewOperation);
    newMenu_->addAction(Tr("&Separator", "セパレータ(&S)"), this, [this] {
        // The separator carries its line as a title, since the list shows the title of an entry as
        // its text.
        editor_.Append(NewTool(ToolKind::Separator, kSeparatorLine, ""));
    });

    Form form = Fields();
    form.Add(
        SideBySide({Captioned(Tr("&Tool Menu:", "ツールメニュー(&T):"), editor_.List()), buttons}));
    form.Add(Tr("&Menu Title:", "メニュー名(&M):"), title_);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        texts_[i] = new ByteLineEdit(kMaxPath, FieldBytes::Path);
        form.Add(Tr(kTexts[i].label), texts_[i]);
    }
    std::vector<Form> columns = form.Columns(2);
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        flags_[i] = new QCheckBox(Tr(kFlags[i].label));
        // With two columns, flags 0 and 1 give column 0, and flags 2 and 3 give column 1. A fifth
        // flag would need a third column.
        columns[i / 2].Add({}, flags_[i]);
    }
    // The form gets the same check as the list, so an entry has to meet the same conditions on
    // both ways.
    form.Rule([this] { return SaveEntry(); });

    // `textEdited` reports the user's typing and not changes made by the program, so filling the
    // title in ShowEntry does not write back into the list.
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.SetShownText(text); });
    // Has to come last: the callbacks given to `editor_` use the title, the texts and the flags,
    // which all exist only now.
    editor_.Edit(tools);
}

// Returns false when a field was refused, and then the entry is unchanged. With no entry shown, or
// a separator, there is nothing to check and the caller may go on.
bool CUserToolPage::SaveEntry() {
    UserToolEntry* tool = editor_.Shown();
    if (tool == nullptr || tool->kind == ToolKind::Separator) return true;
    if (title_->text().isEmpty() || !title_->Fits()) return RefuseWithBeep(title_);
    // Runs before the title is stored, so that a refused program field does not leave the entry
    // with a new title and old values.
    if (tool->kind != ToolKind::Operation && !SaveProgram(*tool)) return false;
    tool->title = title_->Value();
    return true;
}

bool CUserToolPage::SaveProgram(UserToolEntry& tool) {
    if (Command()->text().isEmpty()) return RefuseWithBeep(Command());
    for (ByteLineEdit* text : texts_)
        if (!text->Fits()) return RefuseWithBeep(text);

    // Works on a copy that replaces the entry only after the last check. The copy also carries
    // over the members without a field here, such as the kind.
    UserToolEntry entered = tool;
    for (std::size_t i = 0; i < texts_.size(); ++i) entered.*kTexts[i].value = texts_[i]->Value();
    for (std::size_t i = 0; i < flags_.size(); ++i)
        entered.*kFlags[i].value = flags_[i]->isChecked();
    // An internal command belongs to the command interpreter and has no file of its own, so only
    // other commands are looked up.
    if (entered.internalCommand == 0 && !ProgramExists(entered.command)) {
        Beep();
        ShowMessage(Str::FileDoesNotExist);
        return RefuseField(Command());
    }
    tool = entered;
    return true;
}

void CUserToolPage::ShowEntry() {
    // With nothing shown, an empty separator is used in its place, which clears and disables the
    // fields.
    const UserToolEntry tool =
        editor_.Shown() ? *editor_.Shown() : NewTool(ToolKind::Separator, "", "");
    // A separator makes both values false, an operation only `titled` true, and any other kind
    // both true. The fields are filled in each case, so an operation shows its name in the
    // disabled command field.
    const bool titled = tool.kind != ToolKind::Separator;
    const bool program = titled && tool.kind != ToolKind::Operation;
    title_->SetValue(tool.title);
    EnableField(title_, titled);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        texts_[i]->SetValue(tool.*kTexts[i].value);
        EnableField(texts_[i], program);
    }
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        flags_[i]->setChecked(tool.*kFlags[i].value != 0);
        flags_[i]->setEnabled(program);
    }
}

void CUserToolPage::OnNew() {
    // Checked before the menu opens, so that the one test covers all three of its commands.
    if (editor_.Count() >= kMaxUserTools) {
        ShowMessage(Str::TooManyTools);
        return;
    }
    // The fields of the current entry must be accepted and stored before another can be added; a
    // refusal keeps the menu closed.
    if (SaveEntry()) newMenu_->popup(new_->mapToGlobal(new_->rect().bottomLeft()));
}

void CUserToolPage::OnNewCommand() {
    const std::optional<std::string> path = BrowseForProgram(Tr(Str::SelectCommandTitle));
    if (!path) return;
    // A program file named "grep" gets the title "Grep", and its full path becomes the command.
    editor_.Append(NewTool(ToolKind::Program, TitleFrom(FileStem(*path)), FullPath(*path)));
    Command()->setFocus();
    // The whole command is selected, so that typing replaces it.
    Command()->selectAll();
}

void CUserToolPage::OnNewOperation() {
    if (const std::optional<std::string> name = SelectOperation())
        editor_.Append(NewTool(ToolKind::Operation, TitleFrom(*name), *name));
}

}  // namespace

void AddUserToolPage(PropertySheet& sheet, std::vector<UserToolEntry>& tools) {
    sheet.AddPage<CUserToolPage>(tools);
}
