/*
 * Calls the automation object against a running editor and then looks at the text, the caret and
 * the files on disk. SetUp() starts the editor; a test opens or types a text and calls the methods
 * of editor on it. Where a call brings up a dialog, its answer is registered with ExpectDialog()
 * or ExpectMessage() beforehand, because the call returns its result only once the dialog is
 * closed. The last tests make calls while the editor is busy, when they must change nothing.
 */
#include "custom/ui/automation.h"

#include <unistd.h>
#include <QTimer>

#include <filesystem>

#include "base/range.h"
#include "custom/ui/session_bus.h"
#include "support/window/editor_test.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

class Automation : public EditorTest {
protected:
    // Copies the text of the window that is active at the time of the call, in bytes of page 932.
    static std::string Text() { return std::string(ActiveEditWindow()->Text().View()); }
    Cell Caret() { return {editor.GetColumnPos(), editor.GetLinePos()}; }
    void SetUp() override {
        // Written before Start(), so that the settings are in place when the editor comes up.
        Home().Write("varno/varno.INI", "[Settings]\nEnableCharSetCheck=0\n");
        Start();
    }

    CAutoInt editor;
};

TEST_F(Automation, MovesTheCaretAndTellsWhatIsThere) {
    Open("a.txt", Sjis("aあ\tb\r\nsecond"));
    const struct {
        int how;
        Cell caret;
        int character;
        // Each move starts where the one before ended. A double-byte character has its lead byte
        // in bits 16 to 23 and its trail byte at the bottom: あ, 82 A0, is 0x8200A0 with type 2. A
        // single byte sits in the upper place alone, as 0x610000 for 'a'. At the end of the text
        // both results are 0.
        int type;
    } moves[] = {
        {4, {1, 0}, 0x8200A0, 2},  {4, {3, 0}, 0, 1},         {1, {5, 0}, 0x0D0000, 1},
        {6, {5, 1}, 0x640000, 1},  {12, {0, 1}, 0x730000, 1}, {17, {6, 1}, 0, 0},
        {-1, {0, 1}, 0x730000, 1}, {16, {0, 0}, 0x610000, 1},
    };
    for (const auto& move : moves) {
        editor.MoveCaret(move.how);
        EXPECT_EQ(Caret(), move.caret) << move.how;
        EXPECT_EQ(editor.GetChar(), move.character) << move.how;
        EXPECT_EQ(editor.GetCharType(), move.type) << move.how;
    }
    // Extreme positions are brought into the text: the last row and at most column 80, or the
    // origin.
    editor.SetCaretPos(kAnyValue.max, kAnyValue.max);
    EXPECT_EQ(Caret().row, 1);
    EXPECT_LE(Caret().column, 80);
    editor.SetCaretPos(kAnyValue.min, kAnyValue.min);
    EXPECT_EQ(Caret(), (Cell{0, 0}));
}

TEST_F(Automation, EditsAsTheKeyboardDoes) {
    Open("a.txt", "\tz");
    editor.ReplaceTabWithSpace();
    editor.DeleteString();
    // Removes one of the four spaces that the tab became; three are left before the z.
    editor.InsertString("no", -1);
    // The length counts bytes of page 932. Three cover あ and half of い, which is not inserted. A
    // length of -1 inserts nothing, and one beyond the end takes the whole string.
    editor.InsertString("あい", 3);
    editor.InsertString("x", kAnyValue.max);
    editor.SetInsertMode(false);
    // Insert mode is off, so the y replaces a space, and Undo() brings that space back.
    editor.InsertString("y", 1);
    EXPECT_EQ(Text(), Sjis("あxy  z"));
    editor.Undo();
    EXPECT_EQ(Text(), Sjis("あx   z"));
    editor.Redo();
    EXPECT_EQ(Text(), Sjis("あxy  z"));

    EXPECT_FALSE(editor.SetColumnCount(9) || editor.SetColumnCount(251));
    EXPECT_TRUE(editor.SetColumnCount(10));
    EXPECT_EQ(ActiveEditWindow()->Rows().Layout().foldWidth, 10);
}

TEST_F(Automation, FileMethodsTellWhetherTheyWorked) {
    EXPECT_FALSE(editor.FileOpen("missing.txt") || editor.FileOpen(".") || editor.FileOpen(""));
    // A document without a name leads FileSave() to the Save As dialog; dismissing it makes the
    // call return false.
    ExpectDialog([](QDialog& saveAs) { saveAs.reject(); });
    EXPECT_FALSE(editor.FileSave());

    editor.InsertString("text", 4);
    ExpectDialog([](QDialog& question) { Click(question, "Cancel"); });
    EXPECT_FALSE(editor.FileClose());
    ExpectDialog([](QDialog& failure) { Click(failure, "OK"); });
    EXPECT_FALSE(editor.FileSaveAs("no/such/folder.txt"));
    EXPECT_TRUE(editor.FileSaveAs("b.txt") && editor.FileSave() && editor.FileClose());
    EXPECT_EQ(Home().Read("b.txt"), "text");

    // No document is left after FileClose(), so these fail and GetChar() gives 0, while FileNew()
    // still works.
    EXPECT_FALSE(editor.FileSave() || editor.FileSaveAs("c.txt") || editor.FileClose());
    EXPECT_EQ(editor.GetChar(), 0);
    EXPECT_TRUE(editor.FileNew() && editor.FileOpen("b.txt"));
    EXPECT_EQ(Text(), "text");
}

TEST_F(Automation, ASaveAsThatTheCodeRefusesSaysWhy) {
    // Opens as JIS, which saving keeps. The character inserted next exists in page 932 but not in
    // JIS, so the save is refused before b.txt is created.
    Open("a.txt", "\x1B$B$3$s\x1B(B\r\n");
    editor.InsertString("ⅰ", 2);
    ExpectMessage(
        "The text holds characters that JIS has no form for, the first being \"ⅰ\" (FA 40) "
        "on line 1. Nothing was saved.");
    EXPECT_FALSE(editor.FileSaveAs("b.txt"));
    EXPECT_FALSE(std::filesystem::exists(Home().Path("b.txt")));
}

TEST_F(Automation, SaveAsWritesThroughNoLinkOfAnotherUsersInASharedFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link another owner";
    const std::string victim = Home().Write("victim", "mine");
    const std::string shared = Home().Path("shared");
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared, std::filesystem::perms{01777});
    std::filesystem::create_symlink(victim, shared + "/report.txt");
    ASSERT_EQ(lchown((shared + "/report.txt").c_str(), 65533, 65533), 0);

    editor.InsertString("report", 6);
    ExpectDialog([](QDialog& refusal) { Click(refusal, "OK"); });
    // After the refusal the Save As dialog comes up, so a second answer is needed.
    ExpectDialog([](QDialog& saveAs) { saveAs.reject(); });
    EXPECT_FALSE(editor.FileSaveAs(QString::fromStdString(shared + "/report.txt")));
    EXPECT_EQ(Home().Read("victim"), "mine");
}

TEST_F(Automation, LeavesAloneWhatADialogWorksOn) {
    Open("a.txt", "kept");
    const std::string other = Home().Write("b.txt", "other");
    ExpectDialog([&](QDialog&) {
        // The request to open a file is held back while the dialog is up and carried out after it
        // closes, which the wait at the end checks.
        ShellRequests().Open(QByteArray::fromStdString(other));
        editor.InsertString("x", 1);
        editor.Exit();
        EXPECT_FALSE(editor.FileClose() || editor.FileNew() || editor.SetColumnCount(20));
        // Lets pending events run, so a change that was merely postponed would show in the next
        // check.
        Settle();
        EXPECT_EQ(editor.GetChar(), 'k' << 16);
    });
    ChooseFromMenu(Cmd::PageLayout);
    EXPECT_TRUE(QTest::qWaitFor([] { return Text() == "other"; }, 60'000));
}

TEST_F(Automation, StaysOutOfALongReplaceAll) {
    Open("a.txt", Repeat("a\r\n", 10'000));
    SendCommand(Cmd::Replace);
    const QDialog& dialog = *ActiveEditWindow()->findChild<QDialog*>();
    Fill(dialog, "Find What:", "a");
    Fill(dialog, "Replace With:", "b");
    Settle();
    bool called = false;
    // Fires when events are next handled, in the middle of the replacing. That the text still ends
    // in "a" then proves the work is unfinished.
    QTimer::singleShot(0, [&] {
        called = Text().ends_with("a\r\n");
        editor.InsertString("x", 1);
        EXPECT_FALSE(editor.FileSave());
    });
    ExpectMessage("10000 replaced");
    Click(dialog, "Replace All");
    EXPECT_TRUE(called);
    // Compares inside EXPECT_TRUE so that a failure does not print two texts of 30,000 bytes.
    EXPECT_TRUE(Text() == Repeat("b\r\n", 10'000));
}

}  // namespace
