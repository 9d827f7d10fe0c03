// The frame's side of the toolbar, the tab bar, and the menu items that the user defines.
#include "custom/model/operation_files.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "shell/model/customize_data.h"
#include "shell/model/frequent_dirs.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/key_dispatcher.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/main_toolbar.h"
#include "shell/ui/tab_bar.h"
#include "shell/ui/window_marks.h"

// The toolbar has to be made first, because FindBox() and the two menu updates at the end all go
// through toolBar_.
void CMainFrame::CreateBars() {
    toolBar_ = new CMainToolBar(this);
    addToolBar(toolBar_);
    connect(&FindBox(), &CFindBoxCombo::Escaped, this, &CMainFrame::FocusActiveTextView);
    connect(workspace_, &Workspace::ActiveViewChanged, &FindBox(), &CFindBoxCombo::FollowCodePage);

    tabBar_ = new CTabBar(*workspace_, this);
    // Position 0 puts the tab bar at the bottom, and any other value puts it at the top. The break
    // added before it starts a new row, so at the top it does not share a row with the main
    // toolbar.
    const Qt::ToolBarArea area = g_tabBarPosition == 0 ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
    addToolBarBreak(area);
    addToolBar(area, tabBar_);

    windowMarks_ = new WindowMarks(this);
    new KeyDispatcher(*this, FindBox());
    RebuildToolsMenu();
    UpdateFrequentDirMenus();
}

CFindBoxCombo& CMainFrame::FindBox() const {
    return toolBar_->FindBox();
}

void CMainFrame::FillFindBoxHistory() {
    FindBox().FillHistory();
}

void CMainFrame::LayoutMainToolBar() {
    toolBar_->Rebuild();
}

void CMainFrame::RebuildToolsMenu() {
    QStringList labels;
    // A separator still takes an entry, so the label at index 2 is that of the tool at index 2.
    // Padding to one character turns an empty title into a single space and leaves longer titles
    // as they are.
    for (const UserToolEntry& tool : g_customizeData.tools) {
        // An empty label is a separator, which a stored tool without a title must not become.
        labels << (tool.kind == ToolKind::Separator ? QString()
                                                    : FromBytes(tool.title).leftJustified(1));
    }
    menus_.FillRange(kUserToolCommands, labels);
    toolBar_->UpdateToolTips();
    UpdateMenuShortcuts();
}

void CMainFrame::UpdateMenuShortcuts() {
    QHash<Cmd, QString> keyTexts;
    for (const Cmd id : AssignableMenuCommands()) {
        const std::optional<KeyStroke> key = g_keyAssignTable.GetPreferredKey(id);
        // A command without a key goes in with an empty text instead of being left out. The menus
        // only touch the items named in this table, so a key that was taken away would otherwise
        // stay on display.
        keyTexts.insert(id, key ? QString::fromStdString(GetKeyText(*key)) : QString());
    }
    menus_.ShowKeyTexts(std::move(keyTexts));
}

void CMainFrame::UpdateFrequentDirMenus() {
    QStringList labels;
    for (const std::string& label : FrequentDirMenuLabels()) labels << FromPath(label);
    menus_.FillRange(kFrequentDirCommands, labels);
    // The tips of the directory buttons are made from the same list as the menu labels, so both
    // are renewed together.
    toolBar_->UpdateToolTips();
}

void CMainFrame::ListKeyAssignments() {
    auto* document = static_cast<TextDocument*>(g_textTemplate->NewDocument());
    if (document == nullptr) return Beep();
    std::vector<std::string> operations;
    for (const MacroListEntry& entry : ListMacroFiles()) operations.push_back(entry.name);
    document->AppendOutput(g_keyAssignTable.FormatListing(operations));
}
