/*
 * Fills the main toolbar from the layout that the user stored and gives its buttons their tips. A
 * rebuild discards the old buttons, creates new ones in the order of the layout and then renews
 * the tips. The find box is made once in the constructor and its action is reused, so it outlives
 * each rebuild.
 */
#include "shell/ui/main_toolbar.h"

#include <QWidgetAction>

#include "platform/qt_text.h"
#include "shell/model/customize_data.h"
#include "shell/model/frequent_dirs.h"
#include "shell/model/settings.h"

namespace {

constexpr int kHeight = 31;

// Empty for a command that has only the tip of its row.
QString OwnToolTip(Cmd id) {
    if (const std::optional<int> index = kFrequentDirCommands.IndexOf(id)) {
        return FromPath(ShortenDirectory(g_frequentDirs.at(*index)));
    }
    return QString::fromStdString(g_customizeData.GetUserToolName(id));
}

}  // namespace

CMainToolBar::CMainToolBar(QWidget* parent)
    : CommandToolBar(Tr("Toolbar", "ツールバー"), parent),
      findBox_(new CFindBoxCombo(this)),
      findBoxSlot_(new QWidgetAction(this)) {
    setMinimumHeight(kHeight);
    findBoxSlot_->setDefaultWidget(findBox_);
    Rebuild();
}

void CMainToolBar::Rebuild() {
    // The loop runs over a copy of the action list, so removing from the toolbar does not disturb
    // it. The slot is spared because it owns the find box, which would be deleted with it.
    for (QAction* action : actions()) {
        removeAction(action);
        // One of the old buttons may be the very command that is running.
        if (action != findBoxSlot_) action->deleteLater();
    }
    for (const Cmd id : g_customizeData.toolbarLayout) {
        if (id == kToolbarSeparator) {
            addSeparator();
        } else if (id == Cmd::FindBox) {
            addAction(findBoxSlot_);
        } else {
            AddCommand(id);
        }
    }
    UpdateToolTips();
    Refresh();
}

void CMainToolBar::UpdateToolTips() {
    for (QAction* action : actions()) {
        // Separators and the find box slot fail this cast and are passed over.
        if (auto* button = qobject_cast<CommandAction*>(action)) {
            const QString tip = OwnToolTip(button->Id());
            button->setToolTip(tip.isEmpty() ? CommandToolTip(button->Id()) : tip);
        }
    }
}
