#include <QButtonGroup>
#include <QListWidget>

#include "custom/model/operation_files.h"
#include "custom/ui/customize_pages.h"
#include "custom/ui/key_chooser.h"
#include "custom/ui/list_layout.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

// The kinds in the order of the radio buttons.
constexpr KeyKind kKinds[] = {KeyKind::MenuCommand, KeyKind::Operation, KeyKind::OtherCommand};

std::vector<KeyTarget> TargetsOf(KeyKind kind) {
    std::vector<KeyTarget> targets;
    if (kind == KeyKind::Operation) {
        for (const MacroListEntry& file : ListMacroFiles())
            targets.push_back(KeyTarget::Operation(file.name));
    } else {
        const bool menu = kind == KeyKind::MenuCommand;
        for (const Cmd id : menu ? AssignableMenuCommands() : AssignableOtherCommands())
            targets.push_back({kind, id});
    }
    return targets;
}

class CKeyboardPage : public PropertyPage {
public:
    CKeyboardPage(CKeyAssignTable& table, std::function<void()> onList);

private:
    const KeyTarget* SelectedTarget() const;
    void ShowCommands(int kindIndex);
    void ShowKeys();
    bool OnAdd();
    bool OnDelete();

    CKeyAssignTable& table_;
    int kindIndex_ = 0;
    std::vector<KeyTarget> targets_;  // in step with the command list
    QListWidget* commands_ = new QListWidget;
    QListWidget* keys_ = new QListWidget;
    KeyChooser* newKey_ = new KeyChooser;
};

CKeyboardPage::CKeyboardPage(CKeyAssignTable& table, std::function<void()> onList)
    : PropertyPage(Tr("Keyboard", "キーボード"), static_cast<int>(Cmd::KeyAssignments)),
      table_(table) {
    Form form = Fields();
    QButtonGroup* kinds = form.Group(Tr("Type", "種類"))
                              .Radios({Tr("&Menu", "メニュー(&M)"), Tr("&Operation", "操作(&O)"),
                                       Tr("O&thers", "その他(&T)")},
                                      kindIndex_, Qt::Horizontal);
    auto* buttons = new ButtonColumn;
    buttons->Add(kDeleteButton, [this] { OnDelete(); });
    buttons->Add({"&List", "一覧(&I)"}, std::move(onList));
    form.Add(SideBySide({Captioned(Tr("&Command:", "コマンド(&C):"), commands_),
                         Captioned(Tr("Assigned &Keys:", "現在のキー(&K):"), keys_), buttons}));
    form.Add(Tr("&New Key:", "新しいキー(&N):"), newKey_);
    form.ButtonBeside(newKey_, Tr("&Add", "追加(&A)"), [this] { OnAdd(); });

    connect(kinds, &QButtonGroup::idClicked, this, &CKeyboardPage::ShowCommands);
    connect(commands_, &QListWidget::currentRowChanged, this, &CKeyboardPage::ShowKeys);
    ShowCommands(kindIndex_);
}

const KeyTarget* CKeyboardPage::SelectedTarget() const {
    return commands_->currentRow() >= 0 ? &targets_[commands_->currentRow()] : nullptr;
}

void CKeyboardPage::ShowCommands(int kindIndex) {
    commands_->clear();
    keys_->clear();
    targets_ = TargetsOf(kKinds[kindIndex]);
    for (const KeyTarget& target : targets_) {
        commands_->addItem(target.kind == KeyKind::Operation
                               ? FromPath(target.name)
                               : QString::fromStdString(GetCommandName(target.id)));
    }
    commands_->setCurrentRow(0);
}

void CKeyboardPage::ShowKeys() {
    keys_->clear();
    if (SelectedTarget() == nullptr) return;
    for (const KeyStroke stroke : table_.KeysOf(*SelectedTarget()))
        keys_->addItem(QString::fromStdString(GetKeyText(stroke)));
}

bool CKeyboardPage::OnAdd() {
    if (SelectedTarget() == nullptr) return RefuseWithBeep(commands_);
    const std::optional<KeyStroke> stroke = newKey_->Stroke();
    if (!stroke || !CanBeAssigned(*stroke)) return RefuseWithBeep(newKey_);
    const std::optional<Message> refusal = table_.Add(*stroke, *SelectedTarget());
    if (refusal) ShowMessage(*refusal);
    ShowKeys();
    return !refusal;
}

bool CKeyboardPage::OnDelete() {
    const KeyTarget* target = SelectedTarget();
    if (target == nullptr) return RefuseWithBeep(commands_);
    if (keys_->selectedItems().isEmpty()) return RefuseWithBeep(keys_);
    table_.Delete(table_.KeysOf(*target)[keys_->currentRow()], *target);
    ShowKeys();
    return true;
}

}  // namespace

void AddKeyboardPage(PropertySheet& sheet, CKeyAssignTable& keys, std::function<void()> onList) {
    sheet.AddPage<CKeyboardPage>(keys, std::move(onList));
}
