// The layout of the menus. An item's text and prompt come from its row (res/commands.h).
#pragma once

#include <vector>

#include "base/command_ids.h"
#include "base/language.h"

// A command, a popup (which has a title and items), or a separator (which has neither).
//
// `Cmd::RecentFile1`, `Cmd::FrequentDir1` and `Cmd::UserTool1` each hold the place of their list.
struct MenuItem {
    Cmd id = Cmd::None;
    Phrase title = {};  // of a popup; for a command, a text in place of that of its row
    std::vector<MenuItem> items = {};

    bool IsPopup() const { return !items.empty(); }
    bool IsSeparator() const { return id == Cmd::None && items.empty(); }
};

using MenuLayout = std::vector<MenuItem>;

// Menu bars.
const MenuLayout& NoDocumentMenus();
const MenuLayout& TextMenus();
const MenuLayout& HtmlVisualMenus();

// The popup that joins the text menus, in front of Tool, while an HTML document is active.
const MenuItem& TagMenu();

// The right-button menu of the HTML visual editor; it is also that editor's Tag popup.
const MenuItem& HtmlVisualPopupMenu();
