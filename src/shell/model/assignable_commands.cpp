/*
 * Builds each list of commands once, on first use, and derives a command's name from its menu
 * text. User tools are looked up first, since their titles come from the customize data; any other
 * command has to be in one of the lists before its text is read. The plain style then takes the
 * mnemonic marks out of whatever text was found, a tool's title included.
 */
#include "shell/model/assignable_commands.h"

#include <algorithm>
#include <string_view>

#include "res/commands.h"
#include "shell/model/command_lists.h"
#include "shell/model/customize_data.h"

namespace {

std::string MenuText(Cmd id) {
    if (g_customizeData.FindUserTool(id) != nullptr) return g_customizeData.GetUserToolName(id);
    // Has to come before `FindCommandInfo`, whose result is used without a test for null.
    const bool assignable = std::ranges::count(AssignableMenuCommands(), id) > 0 ||
                            std::ranges::count(AssignableOtherCommands(), id) > 0;
    return assignable ? FindCommandInfo(id)->text.Text() : "";
}

// "Open..." for "&Open...". A Japanese text ends before its "(&O)".
std::string WithoutMnemonic(std::string_view menuText) {
    // Without a "(&", `find` returns npos and the whole text stays.
    if (!g_englishMode) menuText = menuText.substr(0, menuText.find("(&"));
    std::string name;
    for (std::size_t i = 0; i < menuText.size(); ++i) {
        // "&&" stands for an ampersand.
        if (menuText[i] != '&' || ++i < menuText.size()) name += menuText[i];
    }
    return name;
}

}  // namespace

const std::vector<Cmd>& AssignableMenuCommands() {
    using enum Cmd;
    static const std::vector<Cmd> commands = JoinCommands({
        {FileNew, FileOpen, FileClose, CloseAll, FileSave, FileSaveAs, SaveAll},
        {Print, PrintPreview, PageLayout, PrintSetup, Exit},
        {Undo, Redo, Cut, Copy, AddCut, AddCopy, Paste, Find, Replace, FindInFiles},
        {InsertDate, InsertTime, InsertString, MoveRight, MoveLeft, MoveCenter},
        {SplitLines, JoinLines, TabToSpace, SpaceToTab},
        {InvertCase, UpperCase, LowerCase, Capitalize, AnsiToDos, DosToAnsi},
        {SelectAll, ReadOnly, Jump},
        {ToggleBookmark, NextBookmark, PreviousBookmark, ClearAllBookmarks},
        {ToggleTextMark, NextTextMark, PreviousTextMark, ClearAllTextMarks},
        {CurrentTag, NextTag, PreviousTag, TagWindow, MatchBracket, FileList, Explorer, Run},
        CommandsOf(kUserToolCommands),
        {CommonSettings, Cabinet, Fonts, Customize},
        {RecordOperations, PlayOperations, SaveOperations, LoadOperations},
        {NewWindow, SplitWindow, Cascade, Tile, ArrangeIcons},
        {ToggleWindowMark, NextWindowMark, PreviousWindowMark, ClearAllWindowMarks},
    });
    return commands;
}

const std::vector<Cmd>& AssignableOtherCommands() {
    using enum Cmd;
    static const std::vector<Cmd> commands = {FindWhat,  FindNext, FindPrevious,
                                              PopupMenu, NextPane, PreviousPane};
    return commands;
}

std::string GetCommandName(Cmd id, NameStyle style) {
    const std::string text = MenuText(id);
    return style == NameStyle::Plain ? WithoutMnemonic(text) : text;
}
