/*
 * Checks the two tag toolbars and the tag menu in the main window: when they show, what their
 * buttons send, and how their layout outlives a restart. A bar is found through a command that
 * sits on it, so the lookups give null while it is hidden. Three global settings hold the layout,
 * and the tests set them, restart, and read them back.
 */
#include <QMenuBar>

#include "platform/command_widgets.h"
#include "shell/model/settings.h"
#include "tag_test.h"

namespace {

// Null while the bar is out of sight.
QToolBar* BarWith(Cmd id) {
    // One command can have several actions, so the parent tells the toolbar's action from others
    // with the same id.
    for (const CommandAction* action : MainFrame().findChildren<CommandAction*>()) {
        auto* bar = qobject_cast<QToolBar*>(action->parent());
        if (action->Id() == id && bar != nullptr && bar->isVisible()) return bar;
    }
    return nullptr;
}

QToolBar* FirstBar() {
    return BarWith(Cmd::HtmlPage);
}

QToolBar* SecondBar() {
    return BarWith(Cmd::HtmlRepeat);
}

void ExpectShown(bool shown) {
    // Pending events have to be handled first, or the bars could still show the state of the
    // document that was active before.
    Settle();
    QString titles;
    for (const QAction* menu : MainFrame().menuBar()->actions()) titles += menu->text();
    EXPECT_EQ(titles.contains("T&ag&Tool"), shown);
    EXPECT_EQ(FirstBar() != nullptr, shown);
    EXPECT_EQ(SecondBar() != nullptr, shown);
}

std::array<int, 3> Layout() {
    return {g_tagToolBarLeft, g_tagToolBarParallel, g_tagToolBarSequence};
}

using TagBarsTest = TagTest;

TEST_F(TagBarsTest, ShowExactlyWhileAnHtmlDocumentIsActive) {
    ExpectShown(false);
    ChooseFromMenu(Cmd::FileClose);
    const Document& page = OpenHtml("");
    ExpectShown(true);
    Open("plain.txt", "");
    ExpectShown(false);
    page.Views().front()->Activate();
    ExpectShown(true);
    ChooseFromMenu(Cmd::CloseAll);
    ExpectShown(false);

    OpenHtml("");
    ChooseFromMenu(Cmd::FileClose);
    ExpectShown(false);
}

TEST_F(TagBarsTest, HoldAllCommandsWithPicturesAndSendThem) {
    OpenHtml("");
    int pictures = 0;
    for (const QAction* button : FirstBar()->actions() + SecondBar()->actions()) {
        // An action without an icon, such as a separator, adds nothing to the count.
        pictures += !button->icon().pixmap(16).isNull();
    }
    EXPECT_EQ(pictures, 37);

    QAction* repeat = SecondBar()->actions()[6];
    EXPECT_FALSE(repeat->isEnabled());
    FirstBar()->actions().back()->trigger();
    Settle();
    repeat->trigger();
    EXPECT_EQ(Text(), "<BR CLEAR><BR CLEAR>");
}

TEST_F(TagBarsTest, EveryLayoutComesBackAfterARestart) {
    for (int bits = 0; bits < 8; ++bits) {
        const std::array layout = {bits & 1, bits >> 1 & 1, bits >> 2};
        // A tuple of references cannot take an array directly; tuple_cat turns the array into a
        // tuple. For 5 the layout is left 1, parallel 0, sequence 1.
        std::tie(g_tagToolBarLeft, g_tagToolBarParallel, g_tagToolBarSequence) =
            std::tuple_cat(layout);
        Document& page = OpenHtml("");
        EXPECT_EQ(MainFrame().toolBarArea(FirstBar()),
                  layout[0] ? Qt::LeftToolBarArea : Qt::TopToolBarArea);
        // Spoils the settings before the close and the restart, so that the values compared below
        // cannot be left over from the assignment above.
        g_tagToolBarLeft = g_tagToolBarParallel = g_tagToolBarSequence = -1;
        page.OnCloseDocument();
        Start();
        EXPECT_EQ(Layout(), layout);
    }
}

TEST_F(TagBarsTest, AMoveIsRecordedOnlyWhenTheSettingSaysSo) {
    // The pass with 0 has to come first: it expects the values from before any move, and the pass
    // with 1 overwrites them.
    for (const int save : {0, 1}) {
        OpenHtml("");
        MainFrame().addToolBar(Qt::BottomToolBarArea, SecondBar());
        MainFrame().addToolBar(Qt::BottomToolBarArea, FirstBar());
        Settle();
        // Set after the bars have moved, so it is the value at the restart that decides whether
        // the move is kept.
        g_saveTagToolBarLayout = save;
        Start();
        EXPECT_EQ(Layout(), (save ? std::array{0, 0, 0} : std::array{1, 1, 1}));
    }
}

}  // namespace
