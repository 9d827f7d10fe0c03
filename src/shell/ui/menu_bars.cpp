#include "shell/ui/menu_bars.h"

#include <QMenuBar>

MenuBars::MenuBars(QMenuBar& bar) : bar_(bar), tagMenu_(new CommandMenu(TagMenu(), &bar)) {
    // In the order of `MenuSet`.
    const std::array layouts = {&NoDocumentMenus(), &TextMenus(), &HtmlVisualMenus()};
    for (std::size_t set = 0; set < layouts.size(); ++set) {
        for (const MenuItem& popup : *layouts[set])
            sets_[set].push_back(new CommandMenu(popup, &bar));
    }
    Rebuild();
}

void MenuBars::Show(MenuSet set) {
    if (std::exchange(shown_, set) != set) Rebuild();
}

void MenuBars::ShowTagMenu(bool show) {
    if (std::exchange(tagMenuShown_, show) != show) Rebuild();
}

CommandAction* MenuBars::FindCommand(MenuSet set, Cmd id) const {
    for (const CommandMenu* menu : sets_[static_cast<std::size_t>(set)]) {
        if (CommandAction* action = menu->FindCommand(id)) return action;
    }
    return nullptr;
}

void MenuBars::FillRange(CommandRange range, const QStringList& labels) {
    for (const auto& set : sets_) {
        for (CommandMenu* menu : set) menu->FillRange(range, labels);
    }
}

std::vector<CommandMenu*> MenuBars::WindowMenus() const {
    std::vector<CommandMenu*> menus;
    for (const auto& set : sets_) {
        std::ranges::copy_if(set, std::back_inserter(menus), [](const CommandMenu* menu) {
            return menu->FindCommand(Cmd::Cascade) != nullptr;
        });
    }
    return menus;
}

void MenuBars::Rebuild() {
    bar_.clear();
    for (CommandMenu* menu : sets_[static_cast<std::size_t>(shown_)]) {
        if (tagMenuShown_ && shown_ == MenuSet::Text && menu->FindCommand(Cmd::Explorer))
            bar_.addMenu(tagMenu_);
        bar_.addMenu(menu);
    }
}
