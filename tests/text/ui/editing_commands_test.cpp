/*
 * Sends editing commands to an open document, then checks the bytes, selection, caret, clipboard
 * and beeps that result. A dialog or message box is dealt with by a callback queued before the
 * command that opens it, because the command does not return until the dialog is done. Reading
 * Beeps() starts its count again, so each expectation covers what happened since the last read.
 * Settings, recorder and last-used values live in globals that the tests set or compare directly.
 */
#include <QLineEdit>
#include <QListWidget>

#include "edit_window_fixture.h"
#include "platform/clipboard.h"
#include "res/strings.h"

namespace {

class EditingCommandsTest : public EditWindowTest {
protected:
    void ExpectAnswer(const QString& label, const QString& text, const QString& radio = {}) {
        // Captures by value, because the callback runs only when a later command opens the dialog,
        // and by then temporary arguments are gone.
        ExpectDialog([=](QDialog& dialog) {
            Fill(dialog, label, text);
            if (!radio.isEmpty()) Click(dialog, radio);
            Click(dialog, "OK");
        });
    }
};

TEST_F(EditingCommandsTest, AConversionKeepsItsSelectionAndTakesTwoUndoSteps) {
    Open("a.txt", "a\tb c");
    EXPECT_FALSE(QueryCommand(Cmd::TabToSpace).enabled);
    // The selection runs backwards, so the caret is at 1. The tab there fills columns 1 to 3,
    // three spaces replace it, and the selected end moves from 3 to 5 while the caret stays.
    Window().SelectRange(3, 1);
    ChooseFromMenu(Cmd::TabToSpace);
    EXPECT_EQ(Bytes(), "a   b c");
    EXPECT_EQ(Window().StreamSelection(), TextRange(1, 5));
    EXPECT_EQ(Window().CaretOffset(), 1);

    SendCommand(Cmd::Undo);
    // The conversion is a deletion followed by an insertion, so one undo leaves the text without
    // either form of the selected part.
    EXPECT_EQ(Bytes(), "a c");
    SendCommand(Cmd::Undo);
    EXPECT_EQ(Bytes(), "a\tb c");
}

TEST_F(EditingCommandsTest, ARefusedCommandChangesNothing) {
    const std::string text = Repeat("some text\r\n", 4000);
    Open("a.txt", text);
    SendCommand(Cmd::SelectAll);
    // The selection is 4,000 times 11 bytes, 44,000 in all. Upper-casing asks first and is
    // cancelled here, while moving is refused outright.
    ExpectMessage(Tr(Str::OverUndoSize), QMessageBox::Cancel);
    SendCommand(Cmd::UpperCase);
    ExpectMessage("The selection is too large.");
    SendCommand(Cmd::MoveRight);

    SendCommand(Cmd::ReadOnly);
    for (const Cmd id : {Cmd::UpperCase, Cmd::Indent, Cmd::MoveLeft, Cmd::AddCut}) SendCommand(id);
    EXPECT_EQ(Beeps(), 4);
    EXPECT_TRUE(Bytes() == text);
    EXPECT_FALSE(Window().Doc().IsModified());
}

TEST_F(EditingCommandsTest, AddCopyAndAddCutGatherOnTheClipboard) {
    Open("a.txt", "one two");
    SetClipboardBytes("0");
    Window().SelectRange(4, 7);
    SendCommand(Cmd::AddCopy);
    Window().SelectRange(0, 4);
    SendCommand(Cmd::AddCut);
    EXPECT_EQ(ClipboardBytes(), "0twoone ");
    EXPECT_EQ(Bytes(), "two");
}

TEST_F(EditingCommandsTest, MatchBracketMovesOrSelects) {
    Open("a.txt", "(a) b");
    SendCommand(Cmd::MatchBracket);
    EXPECT_EQ(Window().CaretOffset(), 2);

    g_invertBracketArea = 1;
    for (const Offset caret : {0, 3}) {
        // From 2 the match is at 0, so the caret ends there; from 0 it ends at 3, behind the
        // closing bracket. At 3 there is no bracket, hence the beep below.
        SendCommand(Cmd::MatchBracket);
        EXPECT_EQ(Window().StreamSelection(), TextRange(0, 3));
        EXPECT_EQ(Window().CaretOffset(), caret);
    }
    SendCommand(Cmd::MatchBracket);
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(EditingCommandsTest, JumpRefusesABadNumberAndRemembersTheLastOne) {
    Open("a.txt", Repeat("line\r\n", 500));
    ExpectDialog([this](QDialog& dialog) {
        Type("0\n");
        EXPECT_EQ(Beeps(), 1);
        EXPECT_TRUE(dialog.isVisible());
        Type("300\n");
    });
    SendCommand(Cmd::Jump);
    // The dialog counts lines from one and cells count rows from zero, so 300 becomes row 299.
    EXPECT_EQ(Window().Caret(), Cell(0, 299));
    EXPECT_TRUE(Window().IsRowVisible(299));

    ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(Field<QLineEdit>(dialog, "Line number:").selectedText(), "300");
        Type("501\n");
    });
    SendCommand(Cmd::Jump);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Window().Caret().row, 299);
}

TEST_F(EditingCommandsTest, DateAndTimeNeverOverwrite) {
    Open("a.txt", "x");
    Press(Qt::Key_Insert);
    SendCommand(Cmd::InsertDate);
    SendCommand(Cmd::InsertTime);
    // Eight characters of date and eight of time, with the x still behind them although Insert was
    // pressed first.
    EXPECT_THAT(Bytes(), testing::MatchesRegex("../../....:..:..x"));
}

TEST_F(EditingCommandsTest, TheListOfTheStringDialogReplacesTheSelectedText) {
    Open("a.txt", "x");
    ExpectDialog([](QDialog& dialog) {
        Type("<ab>");
        Field<QLineEdit>(dialog, "String:").setSelection(1, 2);
        auto& list = Field<QListWidget>(dialog, "Special characters:");
        list.setFocus();
        list.setCurrentItem(list.findItems("$n ", Qt::MatchStartsWith).front());
        Press(Qt::Key_Space);
        Type("\n");
    });
    SendCommand(Cmd::InsertString);
    EXPECT_EQ(Bytes(), "<a.txt>x");
    EXPECT_EQ(g_insertionString, "<$n>");
}

TEST_F(EditingCommandsTest, PlaybackGivesTheSameResultWithoutDialogs) {
    const std::string start = "one\r\ntwo\r\nthree";
    const std::string result = "1 \tONE\r\n2 \tTWO;!\r\n";
    Open("a.txt", start);
    g_operationRecorder.StartRecording();
    ExpectAnswer("Line number:", "2");
    SendCommand(Cmd::Jump);
    ExpectAnswer("String:", ";", "End of a line");
    SendCommand(Cmd::InsertString);
    Type("!");
    // Selects back from the end of line two, so that indenting, upper-casing and numbering affect
    // the first two lines and leave "three" for the cut.
    Press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_Tab);
    SendCommand(Cmd::UpperCase);
    ExpectAnswer("String:", "$l ", "Top of a line");
    SendCommand(Cmd::InsertString);
    Press(Qt::Key_End, Qt::ShiftModifier);
    SendCommand(Cmd::AddCut);
    g_operationRecorder.StopRecording();
    EXPECT_EQ(Bytes(), result);

    Open("b.txt", start);
    // No answers are queued here, so the line number and strings have to come from the record.
    g_operationRecorder.Play();
    EXPECT_EQ(Bytes(), result);
}

}  // namespace
