/*
 * Builds a menu from the ids in `g_popupMenuList` at each call, shows it without waiting, and lets
 * it delete itself after it hides.
 */
#include "shell/ui/popup_menu.h"

#include "platform/command_widgets.h"
#include "shell/model/assignable_commands.h"
#include "shell/model/popup_menu_list.h"
#include "shell/ui/main_frame.h"

void TrackPopupMenu(QPoint screenPoint) {
    auto* menu = new CommandMenu(&MainFrame());
    for (const Cmd id : g_popupMenuList.commands) {
        if (id == kPopupSeparator) {
            menu->addSeparator();
        } else {
            const std::string name = GetCommandName(id, NameStyle::WithMnemonic);
            menu->AddCommand(id)->SetLabel(QString::fromStdString(name));
        }
    }
    // Deletion waits for the event loop, because the menu is still in use while it emits this
    // signal.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(screenPoint);
}
