#include "custom/ui/operation_dialogs.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "base/files.h"
#include "base/paths.h"
#include "custom/model/operation_files.h"
#include "custom/ui/key_chooser.h"
#include "custom/ui/list_layout.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_custom.h"
#include "shell/model/key_assign_table.h"

namespace {

constexpr Phrase kFileNameLabel{"&File Name:", "ファイル名(&F):"};
constexpr Phrase kShortcutLabel{"Shortcut &Key:", "ショートカット(&K):"};
constexpr Phrase kCommentLabel{"&Comment:", "コメント(&C):"};

QPlainTextEdit* NewCommentField() {
    auto* field = new QPlainTextEdit;
    field->setTabChangesFocus(true);
    field->setFixedHeight(4 * field->fontMetrics().lineSpacing());
    return field;
}

QListWidget* NewNameList(const std::vector<MacroListEntry>& files) {
    auto* list = new QListWidget;
    for (const MacroListEntry& file : files) list->addItem(FromPath(file.name));
    return list;
}

class CSaveOperationsDlg : public Dialog {
public:
    CSaveOperationsDlg();

    const OperationsToSave& Choice() const { return choice_; }

private:
    bool OnOK() override { return TakeComment() && TakeName() && TakeKey(); }
    bool TakeComment();
    bool TakeName();
    bool TakeKey();

    OperationsToSave choice_;
    QLineEdit* name_;
    KeyChooser* key_ = new KeyChooser;
    QPlainTextEdit* comment_ = NewCommentField();
};

CSaveOperationsDlg::CSaveOperationsDlg()
    : Dialog(Tr("Save Operstions", "操作の保存"), HelpContext(Cmd::SaveOperations)) {
    Form form = Fields();
    name_ = form.Text(Tr(kFileNameLabel), choice_.name, kMaxPath, FieldBytes::Path);
    form.Add(Tr(kShortcutLabel), key_);
    form.Add(Tr(kCommentLabel), comment_);
}

bool CSaveOperationsDlg::TakeComment() {
    choice_.comment = ToBytes(comment_->toPlainText().remove(QChar::Null).replace("\n", "\r\n"));
    if (choice_.comment.size() <= kMaxMacroComment) return true;
    ShowMessage(Tr(Str::EnterFewerCharacters).arg(kMaxMacroComment));
    comment_->selectAll();
    return RefuseField(comment_);
}

bool CSaveOperationsDlg::TakeName() {
    choice_.name = MacroName(choice_.name);
    const MacroFileName check = CheckMacroFileName(choice_.name);
    if (check == MacroFileName::Invalid) {
        ShowMessage(Str::InvalidOperationName);
        return RefuseField(name_);
    }
    choice_.replaces = check == MacroFileName::Taken;
    return !choice_.replaces ||
           ShowMessage(Str::ReplaceOperationFile, Buttons::OkCancel) == Answer::Ok ||
           RefuseField(name_);
}

// The key is tried on a copy of the table, which Cancel must leave as it is.
bool CSaveOperationsDlg::TakeKey() {
    choice_.key = key_->Stroke();
    if (!choice_.key) return true;
    if (!CanBeAssigned(*choice_.key)) return RefuseWithBeep(key_);

    const KeyTarget target = KeyTarget::Operation(choice_.name);
    CKeyAssignTable trial = g_keyAssignTable;
    for (const KeyStroke old : trial.KeysOf(target)) trial.Delete(old, target);
    const std::optional<Message> refusal = trial.Add(*choice_.key, target);
    if (refusal) ShowMessage(*refusal);
    return !refusal || RefuseWithBeep(key_);
}

class CLoadOperationsDlg : public Dialog {
public:
    explicit CLoadOperationsDlg(const std::string& currentName);

    std::optional<OperationsToLoad> Choice() const;

private:
    bool OnOK() override;
    const MacroListEntry* NamedFile() const { return FindMacro(files_, name_->Value()); }
    void ShowDetails();
    void OnDelete();

    std::vector<MacroListEntry> files_ = ListMacroFiles();  // in step with the list box
    std::vector<std::string> deletedPaths_;
    bool play_ = false;
    ByteLineEdit* name_ = new ByteLineEdit(kMaxPath, FieldBytes::Path);
    QListWidget* list_ = NewNameList(files_);
    QLineEdit* shortcut_ = new QLineEdit;
    QPlainTextEdit* comment_ = NewCommentField();
    QPushButton* playButton_;
};

CLoadOperationsDlg::CLoadOperationsDlg(const std::string& currentName)
    : Dialog(Tr("Load Operations", "操作の読み込み"), HelpContext(Cmd::LoadOperations)) {
    Form form = Fields();
    form.Add(Tr(kFileNameLabel), name_);
    form.Add(Tr("&Operations:", "操作(&O):"), list_);
    form.Add(Tr(kShortcutLabel), shortcut_);
    form.Add(Tr(kCommentLabel), comment_);
    shortcut_->setReadOnly(true);
    comment_->setReadOnly(true);
    playButton_ = AddButton(Tr("&Play", "再生(&P)"), [this] {
        play_ = true;
        accept();
        // A refused name keeps the dialog open, and a later OK only loads.
        if (result() != Accepted) play_ = false;
    });
    AddButton(Tr(kDeleteButton), [this] { OnDelete(); });

    connect(name_, &QLineEdit::textChanged, this, &CLoadOperationsDlg::ShowDetails);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!list_->selectedItems().isEmpty()) name_->SetValue(files_[list_->currentRow()].name);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &Dialog::accept);
    if (const MacroListEntry* current = FindMacro(files_, currentName))
        list_->setCurrentRow(static_cast<int>(current - files_.data()));
}

std::optional<OperationsToLoad> CLoadOperationsDlg::Choice() const {
    if (!deletedPaths_.empty()) return std::nullopt;
    return OperationsToLoad{NamedFile()->name, play_};
}

bool CLoadOperationsDlg::OnOK() {
    for (const std::string& path : deletedPaths_)
        if (!RemoveFile(path)) Beep();
    return !deletedPaths_.empty() || NamedFile() != nullptr || RefuseWithBeep(name_);
}

void CLoadOperationsDlg::ShowDetails() {
    const MacroListEntry* file = NamedFile();
    const std::vector<KeyStroke> keys =
        file ? g_keyAssignTable.KeysOf(KeyTarget::Operation(file->name)) : std::vector<KeyStroke>();
    shortcut_->setText(keys.empty() ? QString() : QString::fromStdString(GetKeyText(keys.front())));
    comment_->setPlainText(file ? FromBytes(file->comment) : QString());
}

void CLoadOperationsDlg::OnDelete() {
    const MacroListEntry* file = NamedFile();
    if (file == nullptr) {
        RefuseWithBeep(name_);
        return;
    }
    const auto row = static_cast<int>(file - files_.data());
    deletedPaths_.push_back(file->path);
    list_->setCurrentRow(-1, QItemSelectionModel::Clear);
    delete list_->item(row);
    files_.erase(files_.begin() + row);
    name_->SetValue({});
    OkButton()->setText(Tr("Close", "閉じる"));
    playButton_->setEnabled(false);
}

}  // namespace

std::optional<OperationsToSave> AskToSaveOperations() {
    CSaveOperationsDlg dialog;
    return dialog.Run() ? std::optional(dialog.Choice()) : std::nullopt;
}

std::optional<OperationsToLoad> AskToLoadOperations(const std::string& currentName) {
    CLoadOperationsDlg dialog(currentName);
    return dialog.Run() ? dialog.Choice() : std::nullopt;
}

std::optional<std::string> SelectOperation() {
    const std::vector<MacroListEntry> files = ListMacroFiles();
    Dialog dialog(Tr("Select Operation", "操作の選択"));
    QListWidget* list = NewNameList(files);
    list->setCurrentRow(0);
    dialog.Fields().Add(Captioned(Tr("&Operations:", "操作(&O):"), list));
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &Dialog::accept);
    if (!dialog.Run() || list->currentRow() < 0) return std::nullopt;
    return files[list->currentRow()].name;
}
