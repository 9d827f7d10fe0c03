/*
 * Checks that the guides have an anchor for the topic of each command, and that F1 and Shift+F1
 * open the topic that fits the place. What is shown is read from the fragment of the browser's
 * source.
 */
#include <QApplication>
#include <QTextBrowser>
#include <QToolButton>

#include "res/commands.h"
#include "res/help_topics.h"
#include "shell/ui/main_toolbar.h"
#include "support/window/editor_test.h"

namespace {

QString ShownTopic() {
    const auto* browser = DialogOwner()->findChild<QTextBrowser*>();
    return browser != nullptr ? browser->source().fragment() : "no help";
}

using Help = EditorTest;

TEST_F(Help, EveryCommandHasATopicInBothGuides) {
    for (const char* name : {":/help/guide.html", ":/help/guide_ja.html"}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const QString guide = file.readAll();
        for (const CommandInfo& command : AllCommands()) {
            const QString topic = HelpTopic(HelpContext(command.id));
            // The closing quote belongs to the search, so that a topic is not found as the
            // beginning of a longer one.
            EXPECT_TRUE(guide.contains("<a name=\"" + topic + '"')) << command.text.english;
            const bool general = command.id == Cmd::About || command.id == Cmd::HelpIndex ||
                                 command.id == Cmd::DefaultHelp;
            // Works both ways: any other command that falls back to the contents fails as well.
            EXPECT_EQ(topic == "contents", general) << command.text.english;
        }
    }
}

TEST_F(Help, F1FollowsTheWindowAndTheDialog) {
    Press(Qt::Key_F1);
    EXPECT_EQ(ShownTopic(), "editing");
    ExpectDialog([](QDialog& sheet) {
        ShowPage(sheet, "User Tool");
        Click(sheet, "Help");
        EXPECT_EQ(ShownTopic(), "tools");
    });
    ChooseFromMenu(Cmd::Customize);
}

TEST_F(Help, AfterShiftF1AButtonIsExplainedInsteadOfRun) {
    Press(Qt::Key_F1, Qt::ShiftModifier);
    for (QToolButton* button : MainFrame().ToolBar().findChildren<QToolButton*>()) {
        if (button->toolTip() == "Find In Files") QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(ShownTopic(), "files");
    // A null cursor shows that the question mode ended with the click.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
