// The three sets of menus, of which the menu bar shows the one for the active window.
#pragma once

#include <array>
#include <vector>

#include "platform/command_widgets.h"

class QMenuBar;

enum class MenuSet { NoDocument, Text, HtmlVisual };

class MenuBars {
public:
    explicit MenuBars(QMenuBar& bar);

    void Show(MenuSet set);
    // Adds the Tag popup to the text menus, or takes it out.
    void ShowTagMenu(bool show);

    // Null when the set has no such item.
    CommandAction* FindCommand(MenuSet set, Cmd id) const;
    // `CommandMenu::FillRange`, in every set.
    void FillRange(CommandRange range, const QStringList& labels);
    // The popups that list the open windows at their end.
    std::vector<CommandMenu*> WindowMenus() const;

private:
    void Rebuild();

    QMenuBar& bar_;
    std::array<std::vector<CommandMenu*>, 3> sets_;
    CommandMenu* tagMenu_;
    MenuSet shown_ = MenuSet::NoDocument;
    bool tagMenuShown_ = false;
};
