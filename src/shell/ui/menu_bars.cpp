/*
 * Keeps the menu sets and puts the one for the active window on the menu bar. A set is created
 * when it is first asked for, and the items of a popup may be made later still. Range labels and
 * key texts are therefore stored here as well as applied to the popups already built, and a
 * callback hands them to each later popup. Changing the shown set or the Tag popup refills the bar
 * only if the value really changed.
 */
#include "shell/ui/menu_bars.h"

#include <QMenuBar>

MenuBars::MenuBars(QMenuBar& bar, std::function<void(CommandMenu&)> addWindowList)
    : bar_(bar), addWindowList_(std::move(addWindowList)) {
    Set(MenuSet::Text);  // its items show the keys, and an untitled document is soon open
    Rebuild();
}

void MenuBars::Show(MenuSet set) {
    if (std::exchange(shown_, set) != set) Rebuild();
}

void MenuBars::ShowTagMenu(bool show) {
    if (std::exchange(tagMenuShown_, show) != show) Rebuild();
}

CommandAction* MenuBars::FindCommand(MenuSet set, Cmd id) {
    for (const CommandMenu* menu : Set(set)) {
        if (CommandAction* action = menu->FindCommand(id)) return action;
    }
    return nullptr;
}

void MenuBars::ShowKeyTexts(QHash<Cmd, QString> keyTexts) {
    keyTexts_ = std::move(keyTexts);
    for (CommandMenu* menu : Set(MenuSet::Text)) {
        if (menu->IsBuilt()) ApplyKeyTexts(*menu);
    }
}

void MenuBars::ApplyKeyTexts(CommandMenu& menu) {
    const std::vector<CommandMenu*>& menus = Set(MenuSet::Text);
    for (const auto& [id, text] : keyTexts_.asKeyValueRange()) {
        // A key is shown in the first menu, in bar order, that has or will have the command. If
        // the first and third menus share a command and the third is built first, it gets no key,
        // because the first is going to show it.
        const auto first = std::ranges::find_if(
            menus, [this, id](const CommandMenu* each) { return WillHold(*each, id); });
        if (first == menus.end() || *first != &menu) continue;
        if (CommandAction* item = menu.FindCommand(id)) item->SetKeyText(text);
    }
}

bool MenuBars::WillHold(const CommandMenu& menu, Cmd id) const {
    if (menu.IsBuilt()) return menu.FindCommand(id) != nullptr;
    // A filled range stands where its first command is.
    for (const auto& [range, labels] : filledRanges_) {
        // The unbuilt menu is asked for the first command of the range, so a question about the
        // third command of a range is answered by where the first one is.
        if (range.IndexOf(id)) return menu.Holds(range.first);
    }
    return menu.Holds(id);
}

void MenuBars::FillRange(CommandRange range, const QStringList& labels) {
    // A range is recognised by its first command. Filling it again replaces the stored labels, so
    // a popup built later gets just the latest ones.
    const auto same = [&](const auto& filled) { return filled.first.first == range.first; };
    if (const auto filled = std::ranges::find_if(filledRanges_, same);
        filled != filledRanges_.end()) {
        filled->second = labels;
    } else {
        filledRanges_.emplace_back(range, labels);
    }
    for (const auto& set : sets_) {
        for (CommandMenu* menu : set) {
            if (menu->IsBuilt()) menu->FillRange(range, labels);
        }
    }
}

const std::vector<CommandMenu*>& MenuBars::Set(MenuSet set) {
    const auto index = static_cast<std::size_t>(set);
    // The flag is set before the popups are made. A callback that runs during Build() below can
    // come back here through ApplyKeyTexts, and must find the list as it stands instead of
    // starting it again.
    if (std::exchange(built_[index], true)) return sets_[index];
    // In the order of `MenuSet`.
    const std::array layouts = {&NoDocumentMenus(), &TextMenus(), &HtmlVisualMenus()};
    for (const MenuItem& popup : *layouts[index]) {
        auto* menu = sets_[index].emplace_back(new CommandMenu(popup, &bar_));
        // A menu whose items are still to be made gets the ranges and the keys with them.
        menu->WhenBuilt([this, set](CommandMenu& built) {
            for (const auto& [range, labels] : filledRanges_) built.FillRange(range, labels);
            if (set == MenuSet::Text) ApplyKeyTexts(built);
        });
        // The list goes after the items, and is brought up to date as the menu opens.
        if (menu->Holds(Cmd::Cascade)) {
            menu->Build();
            addWindowList_(*menu);
        }
    }
    return sets_[index];
}

void MenuBars::Rebuild() {
    const std::vector<CommandMenu*>& menus = Set(shown_);
    const bool withTags = tagMenuShown_ && shown_ == MenuSet::Text;
    if (withTags && tagMenu_ == nullptr) tagMenu_ = new CommandMenu(TagMenu(), &bar_);
    // Clearing takes the popups off the bar without deleting them, so they can be added again on a
    // later switch.
    bar_.clear();
    for (CommandMenu* menu : menus) {
        if (withTags && menu->Holds(Cmd::Explorer)) bar_.addMenu(tagMenu_);
        bar_.addMenu(menu);
    }
}
