/*
 * Runs real programs as user tools and from the Run dialog, and checks the arguments they get and
 * the text that comes back into the editor. Output stores one tool in g_customizeData, sends its
 * command and returns the active document's text as soon as the command is done. Reading a tool's
 * output keeps the event loop going, so timers set beforehand can press keys or look at the window
 * while the tool runs. Later commands use whichever document is active, and captured output makes
 * its own document the active one.
 */
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <csignal>
#include <fstream>

#include "base/files.h"
#include "shell/model/cabinet.h"
#include "shell/model/customize_data.h"
#include "support/window/editor_test.h"
#include "text/model/positions.h"
#include "text/ui/view.h"

namespace {

using testing::ElementsAre;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    // Reads word by word until the label of the resident size; the number after it is in
    // kilobytes. Without such a field the result is 0.
    for (std::string field; status >> field;) {
        if (field == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

class UserToolsTest : public EditorTest {
protected:
    static UserToolEntry ShellTool(const std::string& command, const std::string& arguments = "") {
        return {
            {.command = command, .arguments = arguments, .internalCommand = 1, .redirectOutput = 1},
            ToolKind::Program,
            "Tool"};
    }
    static std::string ActiveText() {
        return std::string(ActiveTextView()->Doc().Model().Text().View());
    }
    static std::string Output(const UserToolEntry& tool) {
        g_customizeData.tools = {tool};
        SendCommand(Cmd::UserTool1);
        return ActiveText();
    }
    // Of a tool that wrote the number of its shell into the file "pid".
    bool ToolEnds() const {
        // Signal 0 sends nothing and just asks whether the process exists. One that has ended but
        // was not waited for still counts, so this also shows that the editor collects its
        // children.
        const pid_t pid = std::stoi(Home().Read("pid"));
        return QTest::qWaitFor([pid] { return kill(pid, 0) != 0; }, 10'000);
    }
};

TEST_F(UserToolsTest, AToolReceivesTheDocumentsNameAsData) {
    // Read as shell code, this name would create the files "x" and "y", which are looked for at
    // the end.
    const std::string name = "a b;touch x'$(touch y).txt";
    const Document& document = Open(name, "one\r\ntwo\r\n");
    // Line and column count from 0 here, but $l and $c count from 1, hence 2:3.
    MainFrame().GetActiveTextView()->GotoLine(1, 2);
    for (const int internalCommand : {0, 1}) {
        // The previous round left its output document active, and $n would then name that one.
        document.Views().front()->Activate();
        const UserToolEntry tool{
            {"/usr/bin/printf", "[%s] $n '$f' $l:$c", Home().Path(), internalCommand, 1}};
        EXPECT_EQ(Output(tool), "[" + name + "][" + Home().Path(name) + "][2:3]");
    }
    EXPECT_FALSE(FileExists(Home().Path("x")) || FileExists(Home().Path("y")));
}

TEST_F(UserToolsTest, ANameThatIsNotUtf8ArrivesUnchanged) {
    const std::string name = "\x83\x5C\x81\x82\xFF' $(touch y)\xE9.txt";
    const Document& document = Open("\xE9/" + name, "found");
    // cat prints "found" only if the name arrives byte for byte: once as a full path, once as a
    // bare name looked up in the tool's folder.
    for (const int internalCommand : {0, 1}) {
        document.Views().front()->Activate();
        EXPECT_EQ(Output({{"/bin/cat", "$f '$n'", Home().Path("\xE9"), internalCommand, 1}}),
                  "foundfound");
    }
}

TEST_F(UserToolsTest, CapturesBothStreamsWhileTheWindowTakesNoInput) {
    // Runs when the event loop first turns, while the tool is waiting for "go". The keys pressed
    // before that file is written must be lost; without the file the tool would not end.
    QTimer::singleShot(0, [this] {
        Press(Qt::Key_F6, Qt::ControlModifier);
        Type("typed");
        Home().Write("go", "");
    });
    // The cat at the front returns at once if the tool's input is at its end; otherwise the test
    // would hang there.
    EXPECT_EQ(Output(ShellTool(
                  "cat; printf 'a\\0b\\n'; until [ -e go ]; do sleep .01; done; printf c >&2")),
              "a b\r\nc");
    EXPECT_FALSE(ActiveTextView()->Doc().Title().startsWith('*'));
    // Once the tool is done the window takes input again, and the caret stands after the output.
    Type("!");
    EXPECT_EQ(ActiveText(), "a b\r\nc!");
}

TEST_F(UserToolsTest, EndlessOutputEndsWithOneMessage) {
    // Lines of a single letter reach the line limit first, those of 200 letters below the
    // character limit.
    ExpectMessage("Over a maximum line count");
    Output(ShellTool("yes"));
    ExpectMessage("Over a maximum character count");
    g_cabinet.live.form.columns = 250;
    Output(ShellTool("yes " + Repeat("x", 200)));
}

// gcc quotes in UTF-8, and Latin-1 that is no UTF-8. A line is held back until its end shows what
// it is, yet what fits of it fills the document.
TEST_F(UserToolsTest, UnicodeLinesTakeTheCodePageAndFillTheDocumentToItsEnd) {
    // The first line is valid UTF-8 and gets the code page's quotes. The second is not, so its
    // byte stays as it is.
    EXPECT_EQ(Output(ShellTool(R"(printf '\342\200\230x\342\200\231\ncaf\351\n' >&2)")),
              "\x91x\x92\r\ncaf\xE9\r\n");

    ExpectMessage("Over a maximum character count");
    g_cabinet.live.form.columns = 250;
    // 51,906 lines of 202 bytes leave 745 bytes of room for the last line's 1,000 characters.
    const std::string text = Output(ShellTool(
        "yes " + Repeat("x", 200) + R"( | head -n 51906; printf '\303\251%.0s' $(seq 1000))"));
    // 51,906 times 202 is 10,485,012, and 745 more reach the limit. The room is counted after
    // conversion, where é takes one byte instead of two. In the command, %.0s prints nothing but
    // uses up one number of seq, so the é is repeated 1,000 times.
    EXPECT_EQ(text.size(), static_cast<std::size_t>(kMaxTextLength));
    EXPECT_TRUE(text.ends_with("x\r\n" + Repeat("\xE9", 745)));
}

// Nothing is read while the message waits: the full pipe holds the tool, which ends when the pipe
// is closed, or else is made to.
TEST_F(UserToolsTest, AToolThatNeverEndsWaitsForTheMessageAndThenEnds) {
    // The first tool dies of writing to the closed pipe. The second ignores that signal and TERM,
    // and its sleep of 60 seconds outlasts the 10 that ToolEnds waits, so it has to be killed.
    for (const char* tool :
         {"exec yes", "trap '' PIPE TERM; yes | head -n 200000; exec sleep 60"}) {
        const long before = ResidentKilobytes();
        long waiting = 0;
        ExpectDialog([&](QDialog& box) {
            EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text(), "Over a maximum line count");
            // As the box's own loop would wait for the user.
            QEventLoop user;
            QTimer::singleShot(1'000, &user, &QEventLoop::quit);
            user.exec();
            waiting = ResidentKilobytes();
        });
        // $$ is the shell's number, and exec keeps it for the program that takes the shell's
        // place, so "pid" names the process to watch.
        Output(ShellTool(std::string("echo $$ >pid; ") + tool));
        // Allows for one full document and 4 MB more. If reading went on during the message, the
        // output of yes would soon exceed that.
        EXPECT_LT(waiting - before, kMaxTextLength / 1024 + 4096) << tool;
        EXPECT_TRUE(ToolEnds()) << tool;
    }
}

TEST_F(UserToolsTest, EscapeEndsAToolThatDoesNotEndAndKeepsItsOutput) {
    QString note;
    QTimer poll;
    // Polls until the first line has arrived, because Escape pressed earlier would leave no output
    // to keep. The timer stops first, so the key is sent once.
    poll.callOnTimeout([&] {
        if (ActiveText() != "started\r\n") return;
        poll.stop();
        note = MainFrame().StatusBar().PaneText(Pane::Message);
        Press(Qt::Key_Escape);
    });
    poll.start(20);
    EXPECT_EQ(Output(ShellTool("echo $$ >pid; echo started; exec sleep 30")), "started\r\n");
    EXPECT_EQ(note, "Reading the tool's output. Esc stops the tool.");
    EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::Message), "");
    EXPECT_TRUE(ToolEnds());
}

TEST_F(UserToolsTest, CommandsPassOverSeparatorsAndAFailedStartBeeps) {
    g_customizeData.tools = {{{"/no/such/program"}, ToolKind::Program, "Gone"},
                             {{}, ToolKind::Separator},
                             ShellTool("echo third")};
    MainFrame().RebuildToolsMenu();
    // A start that fails must beep whether or not the output is captured, and must open no
    // document.
    for (const int redirect : {0, 1}) {
        g_customizeData.tools[0].redirectOutput = redirect;
        ChooseFromMenu(kUserToolCommands[0]);
        EXPECT_EQ(Beeps(), 1);
    }
    // The separator has no command of its own, so the second command runs the third entry. The
    // third command is accepted but opens nothing, and the fourth is not handled.
    EXPECT_TRUE(SendCommand(kUserToolCommands[2]));
    EXPECT_FALSE(SendCommand(kUserToolCommands[3]));
    EXPECT_EQ(g_textTemplate->Documents().size(), 1U);
    ChooseFromMenu(kUserToolCommands[1]);
    EXPECT_EQ(ActiveText(), "third\r\n");
}

TEST_F(UserToolsTest, PromptedArgumentsBecomeTheTools) {
    UserToolEntry tool = ShellTool("echo", "old");
    tool.promptForArguments = 1;
    // Typed but not confirmed with Enter: the tool does not run, and its stored arguments stay as
    // they were.
    ExpectDialog([](QDialog&) { Type("dropped"); });
    EXPECT_EQ(Output(tool), "");
    EXPECT_EQ(g_customizeData.tools[0].arguments, "old");

    // The line break confirms. What was typed replaces "old" and is kept for the next time.
    ExpectDialog([](QDialog&) { Type("new\n"); });
    EXPECT_EQ(Output(tool), "new\r\n");
    EXPECT_EQ(g_customizeData.tools[0].arguments, "new");
}

TEST_F(UserToolsTest, RunChecksItsCommandAndRemembersIt) {
    const RunHistoryEntry older{"touch", "made", Home().Path(), 1};
    g_customizeData.runHistory = {{"missing", "-x"}, older};
    // A missing program and an empty command are both refused with a beep, and the dialog stays
    // open for another try.
    ExpectDialog([&](QDialog& dialog) {
        ExpectMessage("Specified file does not exist");
        Click(dialog, "OK");
        Fill(dialog, "Command:", "");
        Click(dialog, "OK");
        EXPECT_EQ(Beeps(), 2);

        ExpectFileDialog("/bin/sh");
        Click(dialog, "Browse...");
        // Choosing a program by Browse drops the arguments, as "-x" belonged to the previous
        // command.
        EXPECT_EQ(Field<QLineEdit>(dialog, "Arguments:").text(), "");

        // Down goes to the older entry of the history, which brings its arguments and folder
        // along.
        QTest::keyClick(&FindWidget(dialog, "Command:"), Qt::Key_Down);
        Click(dialog, "OK");
    });
    ChooseFromMenu(Cmd::Run);
    // The entry that was run moves to the front without appearing twice, and the refused commands
    // leave no trace.
    EXPECT_THAT(g_customizeData.runHistory, ElementsAre(older, RunHistoryEntry{"missing", "-x"}));
    // The program is not waited for by the dialog, so its file may appear a while later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(Home().Path("made")); }, 60'000));
    EXPECT_EQ(g_textTemplate->Documents().size(), 1U);
}

}  // namespace
