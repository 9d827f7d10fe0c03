/*
 * Works the common settings and customize sheets the way a user does, then compares the program's
 * globals, windows and saved files with what was entered. Through opens a sheet by command, runs a
 * callback on it and leaves by the named button. Where a callback fills all the pages, it runs
 * twice: first with Cancel, to show that nothing sticks, then for real. The sheets write to
 * globals, so the restart test clears those before it starts the program again.
 */
#include <QApplication>
#include <QMenu>

#include "custom/ui/custom_test.h"
#include "platform/command_widgets.h"
#include "shell/model/customize_data.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/popup_menu_list.h"
#include "shell/model/settings.h"
#include "shell/ui/main_toolbar.h"

namespace {

using testing::ElementsAre;

class CommonSettings : public CustomTest {
protected:
    // Makes edits that can be told apart afterwards. The Click calls toggle, so they rely on the
    // toolbar and the column ruler being on at first. If the cancelled pass leaked, the second
    // would switch them on again and the test would fail.
    static void ChangeEveryPage(QDialog& sheet) {
        ShowPage(sheet, "Edit");
        // The trailing comma is accepted and dropped: the settings file gets "5,9".
        Fill(sheet, "Tab Position:", "5,9,");
        ShowPage(sheet, "Directory");
        // Labels count from 1 and settings keys from 0, so Directory2 is saved as
        // FrequentlyUsedDirectory1. With only fields 2 and 4 filled, "/four" belongs to the second
        // menu command, since empty directories take none.
        Fill(sheet, "Directory2:", "/two");
        Fill(sheet, "Directory4:", "/four");
        ShowPage(sheet, "View");
        Click(sheet, "Display Toolbar");
        // Saved in tenths: 2.3 becomes LeftMarginLM=23.
        Fill(sheet, "Left:", "2.3");
        ShowPage(sheet, "Scroll");
        Fill(sheet, "Lines Per Scroll:", "3");
        ShowPage(sheet, "Ruler");
        Click(sheet, "Display Column Ruler");
        Click(sheet, "Number");
    }
};

TEST_F(CommonSettings, EveryPageTakesEffectAndReachesTheSettingsFile) {
    // The height left above the text inside its view. The column ruler fills it, so it is positive
    // while the ruler shows and 0 once it is hidden.
    const auto textTop = [] { return ActiveEditWindow()->mapTo(ActiveTextView(), QPoint()).y(); };
    Through(Cmd::CommonSettings, ChangeEveryPage, "Cancel");
    EXPECT_EQ(g_tabStops, g_defaultTabStops);
    EXPECT_GT(textTop(), 0);

    Through(Cmd::CommonSettings, ChangeEveryPage);
    EXPECT_FALSE(MainFrame().ToolBar().isVisible());
    EXPECT_EQ(textTop(), 0);
    EXPECT_TRUE(MainFrame()
                    .Menus()
                    .FindCommand(MenuSet::Text, kFrequentDirCommands[1])
                    ->Label()
                    .endsWith("/four"));
    ASSERT_TRUE(Exit());
    for (const char* line :
         {"TabPosition=5,9", "FrequentlyUsedDirectory1=/two", "DisplayToolBar=0", "LeftMarginLM=23",
          "TopMarginLM=15", "ScrollLineCount=3", "DisplayRulerBar=0", "FigureRuler=1"})
        EXPECT_THAT(Home().Read("varno/varno.INI"), testing::HasSubstr(line));
}

TEST_F(CommonSettings, TabPositionsMustAscendAndMayBeEmpty) {
    Through(Cmd::CommonSettings, [&](QDialog& sheet) {
        // "8,8" fails because equal positions do not ascend. "1,5" does ascend and is still
        // refused, so order is not the only rule. A refusal keeps the sheet open, which lets the
        // loop go on with the same one.
        for (const char* text : {"8,8", "1,5", "x"}) {
            Fill(sheet, "Tab Position:", text);
            ExpectRefusal(sheet, "OK", "Tab Position:");
        }
        Fill(sheet, "Tab Position:", "");
    });
    EXPECT_TRUE(g_tabStops.empty());
}

class Customize : public CustomTest {
protected:
    // Picks an entry of the popup menu under "New..." by its index: 0 asks for a program file, 1
    // opens a dialog for a recorded operation, 2 adds a separator. The popup is closed before the
    // action runs, so that it is not still open over a dialog that the action brings up.
    static void NewTool(QDialog& sheet, int item) {
        Click(sheet, "New...");
        auto& menu = dynamic_cast<QMenu&>(*QApplication::activePopupWidget());
        menu.close();
        menu.actions().at(item)->trigger();
    }

    void ChangeEveryPage(QDialog& sheet) {
        ShowPage(sheet, "Keyboard");
        Pick(sheet, "Command:", "Read Only");
        Fill(sheet, "New Key:", "F9");
        Click(sheet, "Add");
        Pick(sheet, "Command:", "Copy");
        Pick(sheet, "Assigned Keys:", "Ctrl+Insert");
        Click(sheet, "Delete");

        ShowPage(sheet, "User Tool");
        NewTool(sheet, 2);
        // The answer must be in place before NewTool, which opens the dialog.
        ExpectDialog([](QDialog& dialog) { Click(dialog, "OK"); });
        NewTool(sheet, 1);
        Click(sheet, "Move Up");
        EXPECT_THAT(Items(sheet, "Tool Menu:"), ElementsAre("Greet", "--------"));

        ShowPage(sheet, "Toolbar");
        Pick(sheet, "Buttons:", "Undo");
        Click(sheet, "<Append");
        ShowPage(sheet, "Mouse");
        // Nothing is picked first, so the page must open with a current row. Date is then appended
        // below Paste, and one Move Up puts it between Copy and Paste.
        Click(sheet, "Delete");
        Pick(sheet, "Command:", "Date");
        Click(sheet, "<Append");
        Click(sheet, "Move Up");
    }
};

TEST_F(Customize, EveryPageWorksStraightAwayAndOutlastsARestart) {
    SendCommand(Cmd::RecordOperations);
    Type("hi");
    // The name's odd case shows how a title is made: "gREET" is listed as "Greet", yet the stored
    // command keeps its spelling. An empty optional means that saving succeeded.
    ASSERT_EQ(g_operationRecorder.SaveMacroFile("gREET", ""), std::nullopt);

    Through(
        Cmd::Customize, [&](QDialog& sheet) { ChangeEveryPage(sheet); }, "Cancel");
    EXPECT_EQ(g_keyAssignTable.FormatListing({}), CKeyAssignTable().FormatListing({}));
    EXPECT_TRUE(g_customizeData.tools.empty());
    EXPECT_EQ(g_customizeData.toolbarLayout, DefaultToolbarLayout());
    EXPECT_EQ(g_popupMenuList.commands, GetDefaultPopupCommands());

    Through(Cmd::Customize, [&](QDialog& sheet) { ChangeEveryPage(sheet); });
    ChooseFromMenu(Cmd::UserTool1);
    // The first "hi" was typed while recording, the second comes from playing the tool.
    EXPECT_EQ(ActiveText(), "hihi");
    MainFrame().ToolBar().Refresh();
    // The last button is the appended Undo, which takes back one character. A disabled QAction
    // ignores trigger(), so the toolbar's state has to be current by now.
    MainFrame().ToolBar().actions().last()->trigger();
    Settle();
    EXPECT_EQ(ActiveText(), "hih");
    Press(Qt::Key_F9);
    EXPECT_TRUE(ActiveTextView()->GetDocument().IsReadOnly());
    EXPECT_TRUE(
        MainFrame().Menus().FindCommand(MenuSet::Text, Cmd::ReadOnly)->text().endsWith("\tF9"));

    // The text has been changed, and a modified document could hold up the exit with a question
    // about saving.
    ActiveTextView()->GetDocument().SetModifiedFlag(false);
    ASSERT_TRUE(Exit());
    // Without this reset the checks below would pass on values left in memory, even if nothing had
    // been saved.
    g_keyAssignTable = {};
    g_customizeData = {};
    g_popupMenuList = {};
    Start();
    EXPECT_EQ(g_keyAssignTable.GetPreferredKey(Cmd::ReadOnly), KeyStroke{FunctionKey(9)});
    EXPECT_EQ(g_keyAssignTable.FindTarget({kKeyInsert, KeyModifiers::Ctrl}), nullptr);
    EXPECT_EQ(g_customizeData.tools.at(0).command, "gREET");
    EXPECT_EQ(g_customizeData.toolbarLayout.back(), Cmd::Undo);
    EXPECT_THAT(g_popupMenuList.commands, ElementsAre(Cmd::Redo, kPopupSeparator, Cmd::Cut,
                                                      Cmd::Copy, Cmd::InsertDate, Cmd::Paste));
}

TEST_F(Customize, KeysThatCannotBeAssignedAreRefusedAndListShowsTheRest) {
    Through(
        Cmd::Customize,
        [&](QDialog& sheet) {
            // A bare "A" or "Insert" is refused, though a bare F9 is accepted in ChangeEveryPage.
            for (const char* key : {"", "Page", "A", "Insert"}) {
                Fill(sheet, "New Key:", key);
                ExpectRefusal(sheet, "Add", "New Key:");
            }
            ExpectRefusal(sheet, "Delete", "Assigned Keys:");
            Click(sheet, "Operation");
            ExpectRefusal(sheet, "Add", "Command:");

            Click(sheet, "Others");
            // The modifier boxes keep their state between attempts: Ctrl+F2 is taken, and adding
            // Shift makes the second attempt Ctrl+Shift+F2. No command is picked, so the key goes
            // to Find What, where Others starts.
            Click(sheet, "[Ctrl]");
            Fill(sheet, "New Key:", "F2");
            ExpectMessage("Failed to add. Already assigned");
            Click(sheet, "Add");
            Click(sheet, "[Shift]");
            Click(sheet, "Add");
        },
        "List");
    // Leaving by "List" puts the key listing into the active text. The dots stand for the plus
    // signs in key names, which a regular expression would read as repetition.
    EXPECT_THAT(ActiveText(), testing::ContainsRegex("Find What +Ctrl.F  Ctrl.Shift.F2"));
}

TEST_F(Customize, AToolCannotBeLeftUntilItIsValid) {
    const std::string program = Home().Write("GREP.EXE", "");
    Through(Cmd::Customize, [&](QDialog& sheet) {
        ShowPage(sheet, "User Tool");
        NewTool(sheet, 2);
        EXPECT_FALSE(FindWidget(sheet, "Menu Title:").isEnabled());
        ExpectFileDialog(program);
        NewTool(sheet, 0);
        // The title comes from the file name without its extension, with only the first letter in
        // upper case.
        EXPECT_EQ(Items(sheet, "Tool Menu:").last(), "Grep");
        EXPECT_EQ(Field<QLineEdit>(sheet, "Command:").text(), FromPath(program));

        Fill(sheet, "Menu Title:", "");
        ExpectRefusal(sheet, "Move Up", "Menu Title:");
        Fill(sheet, "Menu Title:", "List");
        // No file has this name, so moving to another row is refused and the selection stays on
        // row 1. Once marked as an internal command, the same text is accepted.
        Fill(sheet, "Command:", "ls -l");
        ExpectMessage("Specified file does not exist");
        Pick(sheet, "Tool Menu:", "--------");
        EXPECT_EQ(Field<QListWidget>(sheet, "Tool Menu:").currentRow(), 1);
        Click(sheet, "Internal DOS Command");

        // The separator and the program make 2, and 18 more reach the limit of 20. At the limit
        // "New..." shows a message in place of its menu, so NewTool cannot be used for the last
        // attempt.
        for (int i = 0; i < 18; ++i) NewTool(sheet, 2);
        ExpectMessage("Over a maximum count");
        Click(sheet, "New...");
    });
    ASSERT_EQ(g_customizeData.tools.size(), 20);
    EXPECT_EQ(g_customizeData.tools[1],
              (UserToolEntry{{"ls -l", "", "", 1}, ToolKind::Program, "List"}));
}

TEST_F(Customize, TheToolbarHasOneFindBoxAndFiftyPlaces) {
    Through(Cmd::Customize, [&](QDialog& sheet) {
        ShowPage(sheet, "Toolbar");
        Pick(sheet, "Buttons:", "(Find What Box)");
        // The default layout already holds the find box, so a second one only beeps. Other buttons
        // may be repeated.
        Click(sheet, "<Append");
        EXPECT_EQ(Beeps(), 1);
        Pick(sheet, "Buttons:", "Open Directory 4");
        for (int i = 0; i < 30; ++i) Click(sheet, "<Append");
        EXPECT_EQ(Beeps(), 1);
        Click(sheet, "Delete");
        // Row 48 is the last of 49 entries, so the list held fifty before Delete.
        EXPECT_EQ(Field<QListWidget>(sheet, "Toolbar:").currentRow(), 48);
        Click(sheet, "Initialize");
    });
    EXPECT_EQ(g_customizeData.toolbarLayout, DefaultToolbarLayout());
}

}  // namespace
