// The three sets of menus, of which the menu bar shows the one for the active window.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "platform/command_widgets.h"

class QMenuBar;

enum class MenuSet { NoDocument, Text, HtmlVisual };

// The HTML set and the Tag popup are built when they are first needed, which start-up is not.
class MenuBars {
public:
    // `addWindowList` is given each popup that lists the open windows at its end, once it exists.
    MenuBars(QMenuBar& bar, std::function<void(CommandMenu&)> addWindowList);

    void Show(MenuSet set);
    // Adds the Tag popup to the text menus, or takes it out.
    void ShowTagMenu(bool show);

    // Null when the set has no such item.
    CommandAction* FindCommand(MenuSet set, Cmd id);
    // Shows the keys of these commands beside their items in the text menus, each beside the item
    // that `FindCommand` finds; an empty text shows none. Menus still to be built get them then.
    void ShowKeyTexts(QHash<Cmd, QString> keyTexts);
    // `CommandMenu::FillRange`, in every set, also in those still to be built.
    void FillRange(CommandRange range, const QStringList& labels);

private:
    const std::vector<CommandMenu*>& Set(MenuSet set);
    void Rebuild();
    void ApplyKeyTexts(CommandMenu& menu);
    // Whether the menu has the command, or will have it once it is built.
    bool WillHold(const CommandMenu& menu, Cmd id) const;

    QMenuBar& bar_;
    std::function<void(CommandMenu&)> addWindowList_;
    std::array<std::vector<CommandMenu*>, 3> sets_;
    std::array<bool, 3> built_ = {};
    std::vector<std::pair<CommandRange, QStringList>> filledRanges_;
    QHash<Cmd, QString> keyTexts_;
    CommandMenu* tagMenu_ = nullptr;
    MenuSet shown_ = MenuSet::NoDocument;
    bool tagMenuShown_ = false;
};
