/*
 * Adds a separator to a menu and rebuilds the window items after it whenever the menu is about to
 * show, so nothing has to follow windows that open, close or change their titles.
 */
#include "shell/ui/window_list.h"

#include <QActionGroup>
#include <QMenu>

#include "platform/child_frame.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"

void AddWindowList(QMenu& menu, Workspace& workspace) {
    menu.addSeparator();
    auto* items = new QActionGroup(&menu);
    QObject::connect(&menu, &QMenu::aboutToShow, items, [&menu, &workspace, items] {
        // Deleting an action also takes it out of the menu and the group.
        qDeleteAll(items->actions());
        int number = 0;
        for (ChildFrame* frame : workspace.Frames()) {
            ++number;
            // Only 1 to 9 get a mnemonic, as "&9 " against "10 ": a tenth would share its first
            // digit with window 1.
            const QString prefix = (number < 10 ? "&" : "") + QString::number(number) + ' ';
            QAction* item = items->addAction(prefix + EscapeMnemonics(frame->windowTitle()));
            item->setStatusTip(Tr("Activate this window", "このウィンドウをアクティブにします"));
            item->setCheckable(true);
            item->setChecked(frame == workspace.ActiveFrame());
            // With the frame as context, the connection ends when the frame is destroyed.
            QObject::connect(item, &QAction::triggered, frame,
                             [frame] { frame->ActiveView().Activate(); });
            menu.addAction(item);
        }
    });
}
