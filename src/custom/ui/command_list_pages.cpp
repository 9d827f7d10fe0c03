// The Toolbar and Mouse pages: each makes a list of commands out of those on offer.
#include "custom/ui/customize_pages.h"
#include "custom/ui/list_editor.h"
#include "custom/ui/list_layout.h"
#include "platform/command_widgets.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/help_topics.h"
#include "res/strings_custom.h"
#include "shell/model/command_lists.h"
#include "shell/model/popup_menu_list.h"

namespace {

using Describe = void (*)(Cmd, QListWidgetItem&);

// What tells one command list page from another. The page itself has no code for a particular
// sheet entry except the rule for the find box, so another list needs just another value of this
// type.
struct CommandListKind {
    Phrase title;
    int helpId;
    Phrase listLabel;
    Phrase offerLabel;
    // The row in the offer list is the index into this vector, so its order is the order on
    // screen.
    std::vector<Cmd> offered;
    std::vector<Cmd> initial;
    // The largest number of entries Append allows. With a limit of 3, a list of two still takes
    // one more and a list of three beeps.
    std::size_t limit;
    // Plain function pointers, so a lambda given here cannot capture anything.
    Describe describeListed;
    Describe describeOffered;
};

// Edits a command list in place: the reference is the caller's vector, and each button works on it
// either through the editor or, for Initialize, directly. The vector must outlive the page.
class CommandListPage : public PropertyPage {
public:
    CommandListPage(CommandListKind kind, std::vector<Cmd>& commands);

private:
    void OnAppend();
    void OnInitialize();

    // Must stay declared before editor_, whose initializer reads describeListed from it.
    CommandListKind kind_;
    std::vector<Cmd>& commands_;
    ListEditor<Cmd> editor_;
    QListWidget* offer_ = new QListWidget;
};

CommandListPage::CommandListPage(CommandListKind kind, std::vector<Cmd>& commands)
    : PropertyPage(Tr(kind.title), kind.helpId),
      kind_(std::move(kind)),
      commands_(commands),
      editor_(this, {kind_.describeListed}) {
    auto* buttons = new ButtonColumn;
    buttons->Add({"&<Append", "< 追加(&A)"}, [this] { OnAppend(); });
    buttons->Add(kDeleteButton, [this] { editor_.Delete(); });
    buttons->Add(kMoveUpButton, [this] { editor_.MoveUp(); });
    buttons->Add({"Move &Down", kMoveDownButton.japanese}, [this] { editor_.MoveDown(); });
    buttons->Add(kInitializeButton, [this] { OnInitialize(); });
    Fields().Add(SideBySide({Captioned(Tr(kind_.listLabel), editor_.List()), buttons,
                             Captioned(Tr(kind_.offerLabel), offer_)}));

    // Giving the list as parent adds the item to it, so the rows follow kind_.offered one to one,
    // as OnAppend expects.
    for (const Cmd id : kind_.offered) kind_.describeOffered(id, *new QListWidgetItem(offer_));
    // Starts with a row chosen so that Append has a command to add right away.
    offer_->setCurrentRow(0);
    editor_.Edit(commands_);
}

// Beeps and adds nothing when no command is chosen or the list is full.
void CommandListPage::OnAppend() {
    if (offer_->selectedItems().isEmpty() || commands_.size() >= kind_.limit) return Beep();
    const Cmd id = kind_.offered[offer_->currentRow()];
    // The find box may stand in the list once; other commands, separators included, are not
    // checked for repeats here.
    if (id == Cmd::FindBox && std::ranges::count(commands_, id) > 0) return Beep();
    editor_.Append(id);
}

void CommandListPage::OnInitialize() {
    commands_ = kind_.initial;
    // The vector was replaced behind the editor's back, so it is handed over again to bring the
    // list box in line.
    editor_.Edit(commands_);
}

QString NameOf(Cmd id) {
    return QString::fromStdString(GetCommandName(id));
}

// Names that suit a button come first, and the command's own name is the fallback.
QString ButtonName(Cmd id) {
    if (id == kToolbarSeparator) return Tr(Str::SeparatorEntry);
    if (id == Cmd::FindBox) return Tr(Str::FindBoxEntry);
    if (id == Cmd::FindBoxFindNext) return Tr(Str::FindNextEntry);
    if (id == Cmd::ContextHelp) return Tr(Str::HelpEntry);
    // The index counts from 0 and the label from 1, so the first directory command, index 0, is
    // shown with the number 1.
    if (const std::optional<int> index = kFrequentDirCommands.IndexOf(id))
        return Tr(Str::OpenDirectoryEntry).arg(*index + 1);
    return NameOf(id);
}

void DescribeButton(Cmd id, QListWidgetItem& item) {
    item.setText(ButtonName(id));
    // A blank in place of a picture keeps the names in one column.
    QPixmap blank(32, 32);
    // A new pixmap has undefined contents until it is filled.
    blank.fill(Qt::transparent);
    const QIcon icon = CommandIcon(id);
    item.setIcon(icon.isNull() ? QIcon(blank) : icon);
}

}  // namespace

void AddToolbarPage(PropertySheet& sheet, std::vector<Cmd>& layout) {
    sheet.AddPage<CommandListPage>(
        CommandListKind{
            .title = {"Toolbar", "ツールバー"},
            .helpId = HelpId::ToolbarPage,
            .listLabel = {"&Toolbar:", "ツールバー(&T):"},
            .offerLabel = {"&Buttons:", "ボタン(&B):"},
            .offered = JoinCommands({ToolbarCommands(), {kToolbarSeparator, Cmd::FindBox}}),
            .initial = DefaultToolbarLayout(),
            .limit = kMaxToolbarSlots,
            .describeListed = DescribeButton,
            .describeOffered = DescribeButton,
        },
        layout);
}

void AddMousePage(PropertySheet& sheet, std::vector<Cmd>& popupCommands) {
    sheet.AddPage<CommandListPage>(
        CommandListKind{
            .title = {"Mouse", "マウス"},
            .helpId = HelpId::MousePage,
            .listLabel = {"&Popup Menu:", "ポップアップメニュー(&P):"},
            .offerLabel = {"&Command:", "コマンド(&C):"},
            .offered = JoinCommands({AssignableMenuCommands(), {kPopupSeparator}}),
            .initial = GetDefaultPopupCommands(),
            .limit = kMaxPopupCommands,
            .describeListed =
                [](Cmd id, QListWidgetItem& item) {
                    // The edited list draws a separator as a line, much as it would look in a
                    // menu, while the offer list below gives it a name to pick it by.
                    item.setText(id == kPopupSeparator ? kSeparatorLine : NameOf(id));
                },
            .describeOffered =
                [](Cmd id, QListWidgetItem& item) {
                    item.setText(id == kPopupSeparator ? Tr(Str::SeparatorEntry) : NameOf(id));
                },
        },
        popupCommands);
}
