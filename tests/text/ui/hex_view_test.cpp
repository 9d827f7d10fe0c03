/*
 * Drives the hex view of binary documents with keys, mouse, menu commands and dialogs, then checks
 * the bytes, the selection and the caret. The fixture's helpers ask whichever view is active, so
 * after a new window opens they answer for that one. Rows hold 16 bytes: position 0x8003 is column
 * 3 of row 0x800.
 */
#include "text/ui/hex_view.h"

#include <QApplication>
#include <QClipboard>
#include <numeric>

#include "shell/ui/find_box.h"
#include "support/window/editor_test.h"
#include "text/ui/view.h"

namespace {

using namespace std::string_literals;

class HexView : public EditorTest {
protected:
    Document& OpenBinary(std::string_view bytes) {
        return Open("data.bin", bytes, {.mode = DocMode::Binary});
    }
    static CQuenzBV& Window() { return *ActiveTextView()->HexView(); }
    static std::string Bytes() {
        return std::string(ActiveTextView()->Doc().Model().Text().View());
    }
    static TextRange Selection() { return Window().Caret().Selection(); }
    static QPoint PointOf(Cell cell) { return Window().ColRowToClient(cell) + QPoint(2, 2); }
    static void Find(const QString& text, Cmd command = Cmd::FindNext) {
        MainFrame().FindBox().setEditText(text);
        SendCommand(command);
    }
    void Jump(const QString& offset) {
        ExpectDialog([&](QDialog& dialog) {
            Fill(dialog, "Offset", offset);
            Click(dialog, "OK");
        });
        ChooseFromMenu(Cmd::Jump);
    }
};

TEST_F(HexView, AllByteValuesSurviveEditingCopyingSearchingUndoingAndSaving) {
    std::string all(256, '\0');
    std::iota(all.begin(), all.end(), '\0');
    Home().Write("all.bin", all);
    ExpectFileDialog("all.bin");
    ChooseFromMenu(Cmd::FileOpen);
    ASSERT_FALSE(ActiveTextView()->IsTextMode());
    const Document& document = ActiveTextView()->Doc();

    // Takes the first row, bytes 0 to 15. None of them is a space, so one on the clipboard could
    // only come from formatting.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QApplication::clipboard()->text().contains(' '));
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    // Four hex digits make the bytes 00 and FF, Tab moves to the character part, and Backspace
    // takes back the i. The text is then 256 + 16 + 3 = 275 bytes long.
    Type("00fF\thi");
    Press(Qt::Key_Backspace);
    const std::string edited = all + all.substr(0, 16) + "\0\xFFh"s;
    EXPECT_EQ(Bytes(), edited);

    Find("ABC");
    EXPECT_EQ(Selection(), (TextRange{0x41, 0x44}));
    // Cutting three bytes moves the pasted row from 256 to 253, where the next search finds 00 01.
    // After the second Tab the pattern is read as hex digits again.
    Press(Qt::Key_X, Qt::ControlModifier);
    Press(Qt::Key_Tab);
    Find("0001");
    EXPECT_EQ(Selection(), (TextRange{253, 255}));
    Find("0001", Cmd::FindPrevious);
    EXPECT_EQ(Selection(), (TextRange{0, 2}));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(document.IsModified());

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(document.IsModified());
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Home().Read("all.bin"), edited);
    while (SendCommand(Cmd::Undo)) continue;
    EXPECT_EQ(Bytes(), all);
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(HexView, NulsAloneCanBeCutAndPasted) {
    OpenBinary("\0\0"s);
    for (const Cmd id : {Cmd::SelectAll, Cmd::Cut, Cmd::Paste, Cmd::Paste}) SendCommand(id);
    EXPECT_EQ(Bytes(), "\0\0\0\0"s);
}

TEST_F(HexView, ARefusedEditChangesNothing) {
    const std::string full(kMaxTextLength, '\1');
    const Document& document = OpenBinary(full);
    QApplication::clipboard()->setText("abc");
    // Pasting three bytes over the one selected would make the text two longer than the maximum.
    Press(Qt::Key_Right, Qt::ShiftModifier);
    ExpectMessage("Over a maximum character count");
    SendCommand(Cmd::Paste);
    EXPECT_EQ(Selection(), (TextRange{0, 1}));

    SendCommand(Cmd::ReadOnly);
    // Drops the beeps counted so far, so that the three below are one for each refused edit.
    Beeps();
    Type("4");
    Press(Qt::Key_Delete);
    SendCommand(Cmd::Cut);
    EXPECT_EQ(Beeps(), 3);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(Bytes() == full);
}

TEST_F(HexView, ABadPatternBeepsAndGoesBackToTheFindBox) {
    OpenBinary("\r\n");
    // An odd number of digits, bytes that do not occur in this order, and an empty pattern make
    // the three beeps.
    Find("0d0", Cmd::FindBoxFindNext);
    EXPECT_TRUE(MainFrame().FindBox().hasFocus());
    Find("0a0d");
    Find("");
    EXPECT_EQ(Beeps(), 3);
    Find("0d0a", Cmd::FindBoxFindNext);
    EXPECT_EQ(Selection(), (TextRange{0, 2}));
    EXPECT_TRUE(Window().hasFocus());
}

TEST_F(HexView, JumpCentresTheLineAndStopsAtTheEnd) {
    OpenBinary(std::string(0x10000, '\0'));
    Jump("0x8003");
    EXPECT_EQ(Window().GetCaretPosition(),
              (CaretInfo{0x800 - Window().VisibleRows() / 2 + 1, 0x8003, 0}));
    // The caret stops at the length, 0x10000, which is the start of row 0x1000, after the last
    // full row.
    Jump("0x7FFFFFFF");
    EXPECT_EQ(Window().Caret().Position(), 0x10000);
    EXPECT_TRUE(Window().IsRowVisible(0x1000));
}

TEST_F(HexView, TheMouseChoosesThePartAndSelects) {
    OpenBinary(Repeat("x", 40));
    QWidget* area = Window().viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, PointOf({13, 0}));
    // A drag begun among the hex digits stays with them: column 70 lies past their end and means
    // the end of row 1, 32. Taken as a character it would be byte 16 + 10 = 26.
    QTest::mouseMove(area, PointOf({70, 1}));
    QTest::mouseRelease(area, Qt::LeftButton, {}, PointOf({70, 1}));
    EXPECT_EQ(Selection(), (TextRange{1, 32}));

    QTest::mouseClick(area, Qt::LeftButton, {}, PointOf({62, 0}));
    // Row 2 has only bytes 32 to 39, so column 75 selects up to 40, and the typed character
    // replaces everything from byte 2 on.
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, PointOf({75, 2}));
    Type("!");
    EXPECT_EQ(Bytes(), "xx!");
}

TEST_F(HexView, AnotherViewStaysValidAndTheCabinetKeepsThePlace) {
    Document& document = OpenBinary(Repeat("x", 8000));
    CQuenzBV& first = Window();
    Press(Qt::Key_End, Qt::ControlModifier);
    SendCommand(Cmd::NewWindow);
    Settle();
    ASSERT_NE(&Window(), &first);
    SendCommand(Cmd::SelectAll);
    Press(Qt::Key_Delete);
    // This window's caret stood at 8000 and has to follow when the other window empties the text.
    EXPECT_EQ(first.GetCaretPosition(), (CaretInfo{0, 0, 0}));
    SendCommand(Cmd::Undo);
    ASSERT_TRUE(document.DoSave(document.Path()));

    first.GotoPosition({100, 1605, 0});
    Start();
    EXPECT_EQ(Window().GetCaretPosition(), (CaretInfo{100, 1605, 0}));
}

}  // namespace
