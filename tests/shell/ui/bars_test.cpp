/*
 * Drives the main window's toolbar, find box, tabs, menus and window titles with real key presses
 * and clicks, and checks that the data file survives a restart. Most tests change a global such as
 * g_customizeData or g_cabinet, tell the frame to rebuild or send a command, and then read what
 * the widgets show. Expected messages and dialogs are announced before the step that raises them,
 * because that step does not return until they are closed.
 */
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

#include "shell/model/cabinet.h"
#include "shell/model/customize_data.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/popup_menu_list.h"
#include "shell/model/settings.h"
#include "shell/ui/main_toolbar.h"
#include "shell/ui/popup_menu.h"
#include "shell/ui/tab_bar.h"
#include "support/window/editor_test.h"
#include "text/model/find_context.h"
#include "text/model/print_layout.h"

namespace {

QString ActiveTitle() {
    return MainFrame().GetActiveView()->GetDocument().Title();
}

// The selected tab is in brackets, and one with an image ends in "+".
QString Tabs() {
    const CTabBarCtrl& tabs = MainFrame().TabBar().Tabs();
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i) {
        const QString text = tabs.tabText(i) + (tabs.tabIcon(i).isNull() ? "" : "+");
        texts << (i == tabs.SelectedTab() ? '[' + text + ']' : text);
    }
    return texts.join('|');
}

void ClickTab(int index) {
    CTabBarCtrl& tabs = MainFrame().TabBar().Tabs();
    // Pending layout work has to be done first, or tabRect could still give the place a tab had
    // before.
    Settle();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
}

using BarsTest = EditorTest;

TEST_F(BarsTest, TheToolbarFollowsItsLayoutWhateverItHolds) {
    const CMainToolBar& bar = MainFrame().ToolBar();
    EXPECT_EQ(bar.actions().size(), 21);
    EXPECT_TRUE(bar.FindBox().isVisible());

    g_customizeData.tools = {{{"make"}, ToolKind::Program, "Build"}};
    g_frequentDirs = {"/src"};
    // Mixes a tool, a directory, a built-in command and a number no command has. The unknown one
    // keeps its place as a disabled button, so the positions of the others do not shift.
    g_customizeData.toolbarLayout = {Cmd::UserTool1, Cmd::FrequentDir1, Cmd::FileNew, Cmd{-7}};
    MainFrame().LayoutMainToolBar();
    Settle();
    EXPECT_EQ(bar.actions()[0]->toolTip(), "Build");
    EXPECT_EQ(bar.actions()[1]->toolTip(), "/src");
    EXPECT_EQ(bar.actions()[2]->toolTip(), "New");
    EXPECT_FALSE(bar.actions()[3]->isEnabled());
    EXPECT_FALSE(bar.FindBox().isVisible());
    // With the box missing from the layout there is nothing to focus, and the key answers with a
    // beep.
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Beeps(), 1);

    // The layout names the box twice, though there is a single FindBox widget; it must still show.
    g_customizeData.toolbarLayout = {Cmd::FindBox, kToolbarSeparator, Cmd::FindBox};
    MainFrame().LayoutMainToolBar();
    Settle();
    EXPECT_TRUE(bar.FindBox().isVisible());
}

TEST_F(BarsTest, EnterInTheFindBoxSearchesOnAndEscapeGoesBack) {
    const Document& document = Open("a.txt", "one\r\nkey\r\ntwo\r\nkey\r\n");
    Press(Qt::Key_F, Qt::ControlModifier);
    // Both line breaks are presses of Enter. The focus has to stay in the box after the first
    // search, or the second would break a line in the document and mark it as modified.
    Type("key\n\n");
    EXPECT_EQ(MainFrame().GetActiveTextView()->GetCaretInfo()[2], 3);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(MainFrame().FindBox().itemText(0), "key");

    Press(Qt::Key_Escape);
    EXPECT_TRUE(MainFrame().GetActiveView()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(BarsTest, ADataFileOfEitherLayoutReachesItsOwners) {
    const std::string font = std::string("\0\0\0\0\3\2\1\x31", 8) + Padded("Courier New", 32);
    const std::string lists = Nul("needle") + Nul("*.c");
    // The older layout has 16-bit numbers and 82-byte texts, the current one 32-bit numbers and
    // 84-byte texts. Both carry the same values, so that one result can be expected of them.
    const std::string old = Le16({317, 10, 0, 0, 0, 400}) + font +
                            Le16({70, 100, 50, 100, 1, 1, 1, 1, 0}) + Padded("head", 82) +
                            Le16({1, 1}) + Padded("foot", 82) + Le16({0, 0, 1, 0, 1, 1, 1, 1}) +
                            Padded("", 52) + lists;
    const std::string current = Le32({10, 0, 0, 0, 400}) + font +
                                Le32({70, 100, 50, 100, 1, 1, 1, 1, 0}) + Padded("head", 84) +
                                Le32({1, 1}) + Padded("foot", 84) + Le32({0, 0, 1, 0, 1, 1, 1, 1}) +
                                Padded("", 52) + lists;
    for (const std::string& bytes : {old, Le32({371}) + current}) {
        // Leaving the program writes the data file, so it must end before the test puts its own
        // bytes there.
        Exit();
        // Emptied, so that what is found after Start can come from nowhere but the file.
        g_printLayout = {};
        g_findContext = {};
        Home().Write("varno.DAT", bytes);
        Start();
        EXPECT_EQ(g_printLayout.leftMargin, 70);
        EXPECT_EQ(MainFrame().FindBox().Text(), "needle");
        Exit();
        // Whichever layout was read, the current one is written. The first four bytes are the
        // leading 32-bit number, which `current` leaves out.
        EXPECT_EQ(Home().Read("varno.DAT").substr(4, current.size()), current);
        Start();
    }

    // A run that changes nothing must write back the same bytes.
    const std::string whole = Home().Read("varno.DAT");
    Exit();
    EXPECT_EQ(Home().Read("varno.DAT"), whole);
    // One byte too many at the end is enough to have the file refused.
    Home().Write("varno.DAT", whole + 'x');
    ExpectMessage("Invalid data file");
    Start();
}

TEST_F(BarsTest, TabsFollowTheDocuments) {
    // Closes the document the program started with, so that the tabs are those opened here.
    MainFrame().GetActiveView()->GetDocument().OnCloseDocument();
    Document& first = Open("a&b.txt", "");
    Open("c.txt", "");
    // Modifies the active document, which gives its tab the image. In a tab text a single & would
    // mark a shortcut letter, hence the doubled one.
    Type("x");
    EXPECT_EQ(Tabs(), "a&&b.txt|[c.txt+]");

    ClickTab(0);
    EXPECT_EQ(ActiveTitle(), "a&b.txt");
    g_cabinet.live.fileList = {first.Path()};
    // While the file list is active no tab is selected, and a click on a tab must lead back to its
    // document.
    ChooseFromMenu(Cmd::FileList);
    EXPECT_EQ(Tabs(), "a&&b.txt|c.txt+");
    ClickTab(0);
    EXPECT_EQ(Tabs(), "[a&&b.txt]|c.txt+");

    // The other document moves up to index 0, and saving it takes the image away.
    first.OnCloseDocument();
    ClickTab(0);
    ChooseFromMenu(Cmd::FileSave);
    EXPECT_EQ(Tabs(), "[c.txt]");
}

TEST_F(BarsTest, MenusBuiltOnFirstUseHoldWhatWasFilledInBefore) {
    MenuBars& menus = MainFrame().Menus();
    menus.FillRange(kRecentFileCommands, {"&1 a.txt", "&2 b.txt"});
    // The text menus are there, but not yet their items; the others are not there at all.
    for (const MenuSet set : {MenuSet::Text, MenuSet::HtmlVisual}) {
        const CommandAction* second = menus.FindCommand(set, kRecentFileCommands[1]);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->Label(), "&2 b.txt");
    }

    // The action's parent is the menu that holds it. Emitting aboutToShow fills in the list of
    // windows without opening the menu.
    auto* windows =
        static_cast<QMenu*>(menus.FindCommand(MenuSet::HtmlVisual, Cmd::Cascade)->parent());
    emit windows->aboutToShow();
    EXPECT_EQ(windows->actions().last()->text(), "&1 Untitled1");
}

// Its items are made only then, after the keys were changed.
TEST_F(BarsTest, AMenuOpenedFromTheBarForTheFirstTimeShowsTheKeysAndStateOfNow) {
    // Add gives a value that tests as false when the key was taken.
    ASSERT_FALSE(g_keyAssignTable.Add({'A', KeyModifiers::CtrlShift},
                                      KeyTarget::MenuCommand(Cmd::SelectAll)));
    MainFrame().UpdateMenuShortcuts();
    QMenuBar& bar = *MainFrame().menuBar();
    const QList<QAction*> titles = bar.actions();
    const auto edit =
        std::ranges::find_if(titles, [](const QAction* title) { return title->text() == "&Edit"; });
    ASSERT_NE(edit, titles.end());
    // A real click on the title, since opening the menu is what creates its items.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(*edit).center());
    Settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, (*edit)->menu());
    QStringList items;
    for (const QAction* item : menu->actions()) {
        // Disabled items get a leading "-", as Undo does here with nothing to undo.
        if (!item->isSeparator()) items << (item->isEnabled() ? "" : "-") + item->text();
    }
    EXPECT_EQ(items.first(), "-&Undo\tCtrl+Z");
    EXPECT_TRUE(items.contains("Select &All\tCtrl+Shift+A")) << items.join('|').toStdString();
    menu->close();
}

TEST_F(BarsTest, WindowMarksGoRoundTheOpenMarkedWindows) {
    const auto visit = [](Cmd id) {
        ChooseFromMenu(id);
        return ActiveTitle();
    };
    // Without a marked window the command beeps and stays where it is.
    visit(Cmd::NextWindowMark);
    EXPECT_EQ(Beeps(), 1);
    std::vector<Document*> documents;
    // Eleven documents for ten marks: the last toggle is refused with a beep, and "10" keeps its
    // plain title.
    for (int i = 0; i <= 10; ++i) {
        documents.push_back(&Open(std::to_string(i), ""));
        ChooseFromMenu(Cmd::ToggleWindowMark);
    }
    EXPECT_EQ(ActiveTitle(), "10");
    EXPECT_EQ(Beeps(), 1);

    // From the unmarked "10" the search wraps round to "0". Next it passes over the closed "1",
    // and going back from "0" it wraps to "9".
    EXPECT_EQ(visit(Cmd::NextWindowMark), "* 0");
    documents[1]->OnCloseDocument();
    EXPECT_EQ(visit(Cmd::NextWindowMark), "* 2");
    EXPECT_EQ(visit(Cmd::ToggleWindowMark), "2");
    EXPECT_EQ(visit(Cmd::PreviousWindowMark), "* 0");
    EXPECT_EQ(visit(Cmd::PreviousWindowMark), "* 9");

    // A second window of the document does not double the prefix.
    visit(Cmd::NewWindow);
    EXPECT_EQ(visit(Cmd::ToggleWindowMark), "* 9");
    EXPECT_EQ(visit(Cmd::ClearAllWindowMarks), "9");
    EXPECT_EQ(documents[0]->Title(), "0");
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(BarsTest, AWindowMarkOutlastsSavingAndStaysOutOfTheFileName) {
    ChooseFromMenu(Cmd::ToggleWindowMark);
    // Return accepts the name the dialog proposes, which must be free of the mark's "* ".
    ExpectDialog([](QDialog&) { Press(Qt::Key_Return); });
    ChooseFromMenu(Cmd::FileSave);
    EXPECT_EQ(ActiveTitle(), "* Untitled.txt");

    // The full path appears with the next save, and the mark stays in front of it.
    g_longTitle = 1;
    ChooseFromMenu(Cmd::FileSave);
    EXPECT_EQ(ActiveTitle(), "* " + FromPath(Home().Path("Untitled.txt")));
}

TEST_F(BarsTest, TheRightButtonMenuSendsItsCommands) {
    // The unknown command and the separator must not keep the last entry from being chosen by its
    // letter.
    g_popupMenuList.commands = {Cmd{12345}, kPopupSeparator, Cmd::ToggleWindowMark};
    TrackPopupMenu({50, 50});
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Type("w");
    EXPECT_TRUE(ActiveTitle().startsWith("* "));
}

}  // namespace
