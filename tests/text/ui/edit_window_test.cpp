/*
 * Plays keys, mouse, wheel and commands into an edit window and checks the bytes, caret, scroll
 * position and colours that result. Window() stands for the active view, so opening another
 * document turns the checks to that one. Offsets count bytes of the text in memory, where a line
 * end is the two bytes CR LF, while cells count columns and rows on the screen. Reading Beeps()
 * also sets the count back, so each check covers only what happened since the one before.
 */
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>

#include "edit_window_fixture.h"
#include "platform/clipboard.h"
#include "res/strings.h"

namespace {

constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;

// The column is spread over two panes; joined and trimmed, a place reads like 00002:001.
QString Position() {
    const CMainStatusBar& bar = MainFrame().StatusBar();
    return (bar.PaneText(Pane::Line) + ':' + bar.PaneText(Pane::Column) +
            bar.PaneText(Pane::ColumnLow))
        .trimmed();
}

TEST_F(EditWindowTest, TypesDeletesAndTakesEachStepBack) {
    Type("ab\n\té");
    // The caret now stands between tab and é, so the first Backspace takes the tab and the second
    // the whole CR LF.
    Press(Qt::Key_Left);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Bytes(), "ab\xE9");
    EXPECT_TRUE(Window().Doc().IsModified());
    // This text cannot hold the character, so it is refused with a beep and the bytes stay.
    Type("漢");
    EXPECT_EQ(Beeps(), 1);

    // Each deletion is a step of its own: one undo brings back the line end but not the tab.
    Press(Qt::Key_Z, kCtrl);
    EXPECT_EQ(Bytes(), "ab\r\n\xE9");
    EXPECT_EQ(Position(), "00002:001");
    Press(Qt::Key_R, kCtrl);
    EXPECT_EQ(Bytes(), "ab\xE9");
}

TEST_F(EditWindowTest, OverwritesAndUndoesThePaddingWithTheCharacter) {
    Open("a.txt", "ab\r\ncd");
    Press(Qt::Key_Insert);
    // In overwrite mode the line break adds nothing; it only moves the caret to the next line.
    Type("x\n");
    // A click at column 6, four beyond the end of cd. Typing there fills columns 2 to 5 with
    // spaces, and one undo must take back spaces and character together.
    Drag({6, 1}, {6, 1});
    Type("y");
    EXPECT_EQ(Bytes(), "xb\r\ncd    y");
    SendCommand(Cmd::Undo);
    EXPECT_EQ(Bytes(), "xb\r\ncd");
    SendCommand(Cmd::Undo);
    EXPECT_EQ(Bytes(), "ab\r\ncd");

    Window().SelectRange(0, 1);
    Type("z");
    EXPECT_EQ(Bytes(), "zb\r\ncd") << "typing over a selection inserts";
    g_deleteSelectionAtInput = 0;
    // With the setting off the selection survives no longer but its text does: w goes to the caret
    // at offset 1 and overwrites the b.
    Window().SelectRange(0, 1);
    Type("w");
    EXPECT_EQ(Bytes(), "zw\r\ncd");
}

TEST_F(EditWindowTest, DeleteBeyondALineEndJoinsTheLines) {
    Open("a.txt", "ab\r\ncd");
    // The caret is far right of ab, yet no spaces are put in when the lines are joined.
    Window().SetCaret({9, 0});
    Press(Qt::Key_Delete);
    EXPECT_EQ(Bytes(), "abcd");
}

TEST_F(EditWindowTest, AReadOnlyDocumentBeepsAtEveryEdit) {
    Type("abc");
    SetClipboardBytes("x");
    ChooseFromMenu(Cmd::ReadOnly);
    Type("x");
    Press(Qt::Key_Backspace);
    // Selecting is no edit and makes no beep. The six come from x, Backspace, Cut, Paste, Undo and
    // Delete.
    Press(Qt::Key_Home, kShift);
    for (const Cmd id : {Cmd::Cut, Cmd::Paste, Cmd::Undo}) SendCommand(id);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Beeps(), 6);
    EXPECT_EQ(Bytes(), "abc");
}

// Past the last row that can be shown, nothing is added out of sight.
TEST_F(EditWindowTest, TypingOrPastingWhereNoRowShowsItIsRefused) {
    const std::string bytes(10'485'700, 'x');
    ExpectMessage(Tr(Str::OverMaxLines));
    Open("a.txt", bytes);
    Press(Qt::Key_End, kCtrl);
    // One message for each of the five typed characters and one for the paste.
    for (int i = 0; i < 6; ++i) ExpectMessage(Tr(Str::OverMaxLines));
    Type("abc\n\n");
    SetClipboardBytes("q");
    Press(Qt::Key_V, kCtrl);
    EXPECT_TRUE(Bytes() == bytes);
    EXPECT_FALSE(Window().Doc().IsModified());

    Press(Qt::Key_Home, kCtrl);
    // Here the new character itself is in sight, so it goes in, with a single message about the
    // rows.
    ExpectMessage(Tr(Str::OverMaxLines));
    Type("y");
    EXPECT_EQ(Bytes().substr(0, 2), "yx");
}

TEST_F(EditWindowTest, CutsAndPastesThroughTheClipboard) {
    Open("a.txt", "one two\r\nthree");
    Press(Qt::Key_Right, kCtrl);
    Press(Qt::Key_Down, kShift);
    // The row's text ends before column 7, and the selected line end is painted two cells wide, 7
    // and 8.
    EXPECT_EQ(BackgroundAt({8, 0}), kBlack);
    EXPECT_EQ(BackgroundAt({9, 0}), kWhite);
    Press(Qt::Key_Delete, kShift);
    EXPECT_EQ(QApplication::clipboard()->text(), "two\nthre");
    Press(Qt::Key_End, kCtrl);
    Press(Qt::Key_Insert, kShift);
    EXPECT_EQ(Bytes(), "one etwo\r\nthre");

    // A paste ends at the NUL and drops the lone CR, leaving ab.
    SetClipboardBytes(std::string("a\rb\0c", 5));
    Press(Qt::Key_V, kCtrl);
    EXPECT_EQ(Bytes(), "one etwo\r\nthreab");
}

TEST_F(EditWindowTest, CancelKeepsASelectionThatUndoCouldNotBringBack) {
    // 3000 lines of 12 bytes, and the x makes 36,001. Replacing nearly all of it is more than undo
    // can keep, so the editor asks first.
    Open("a.txt", Repeat("0123456789\r\n", 3000));
    Type("x");
    Press(Qt::Key_End, kCtrl | kShift);
    ExpectMessage(Tr(Str::OverUndoSize), QMessageBox::Cancel);
    Type("y");
    EXPECT_EQ(Bytes().size(), 36'001U);
    EXPECT_TRUE(Window().HasSelection() && QueryCommand(Cmd::Undo).enabled);

    // Agreeing this time carries out the deletion and leaves nothing to undo.
    ExpectMessage(Tr(Str::OverUndoSize));
    Window().DeleteChars(1);
    EXPECT_EQ(Bytes(), "x");
    EXPECT_FALSE(QueryCommand(Cmd::Undo).enabled);
    EXPECT_EQ(Window().TopRow(), 0);
}

TEST_F(EditWindowTest, TheMouseSelectsStreamsWordsAndBoxes) {
    Open("a.txt", "one two\r\nthree\r\nfour five\r\n");
    // The drag ends right of the text, so the selection stops at the line's end and leaves out its
    // CR LF.
    Drag({1, 0}, {20, 1});
    EXPECT_EQ(Window().SelectedBytes(), "ne two\r\nthree");
    Drag({2, 2}, {2, 2}, kShift);
    EXPECT_EQ(Window().SelectedBytes(), "ne two\r\nthree\r\nfo");
    QTest::mouseDClick(Window().viewport(), Qt::LeftButton, {}, PointIn({5, 0}));
    EXPECT_EQ(Window().SelectedBytes(), "two");

    // With Ctrl the two corners make a box, here columns 2 to 5 of three rows, whichever corner
    // comes first. It is painted past the end of a short row too.
    Drag({6, 2}, {2, 0}, kCtrl);
    EXPECT_EQ(BackgroundAt({5, 1}), kBlack);
    Press(Qt::Key_X, kCtrl);
    // Each row of the box goes to the clipboard as a line with its own CR LF, and a single undo
    // restores all three.
    EXPECT_EQ(ClipboardBytes(), "e tw\r\nree\r\nur f\r\n");
    EXPECT_EQ(Bytes(), "ono\r\nth\r\nfoive\r\n");
    EXPECT_EQ(Window().Caret(), (Cell{2, 0}));
    SendCommand(Cmd::Undo);
    EXPECT_EQ(Bytes(), "one two\r\nthree\r\nfour five\r\n");

    QTest::mouseClick(Window().viewport(), Qt::RightButton, {}, PointIn({1, 1}));
    EXPECT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
}

// Closing the menu asks for its deletion, which the question's event loop would carry out.
TEST_F(EditWindowTest, TheRightButtonMenuOutlivesTheQuestionOfItsCommand) {
    Open("a.txt", Repeat("0123456789\r\n", 3400));
    SendCommand(Cmd::SelectAll);
    QTest::mouseClick(Window().viewport(), Qt::RightButton, {}, PointIn({1, 1}));
    // A QPointer turns null when its object is deleted, which shows whether the menu still lives
    // while the question is open.
    const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ExpectDialog([&](QDialog& box) {
        EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text(), Tr(Str::OverUndoSize));
        EXPECT_NE(menu, nullptr);
        Click(box, "OK");
    });
    ClickMenuItem(*menu, "Cut");
    EXPECT_EQ(Bytes(), "");
    EXPECT_EQ(menu, nullptr) << "it goes once its command has returned";
}

TEST_F(EditWindowTest, ADragBelowTheWindowKeepsScrolling) {
    Open("a.txt", Repeat("line\r\n", 200));
    QTest::mousePress(Window().viewport(), Qt::LeftButton, {}, PointIn({0, 0}));
    // The button is not released, so scrolling must go on by itself until the last row, the empty
    // one after 200 line ends.
    QTest::mouseMove(Window().viewport(), PointIn({0, Window().VisibleRows() + 30}));
    EXPECT_TRUE(QTest::qWaitFor([] { return Window().Caret().row == 200; }, 60'000));
    EXPECT_EQ(Window().SelectedBytes(), Bytes());
}

TEST_F(EditWindowTest, ScrollsByKeysWheelAndBar) {
    Open("a.txt", Repeat("line\r\n", 200));
    const int page = Window().VisibleRows();
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Window().TopRow(), page);
    g_scrollLineCount = 3;
    Press(Qt::Key_Down, kCtrl);
    EXPECT_EQ(Window().Caret().row, page + 3) << "the caret is taken along";
    Press(Qt::Key_Up);
    // Going up from the first row in sight scrolls back three rows, the scroll count, so the top
    // is page again and not page + 2.
    EXPECT_EQ(Window().TopRow(), page);

    // -120 is one notch of a wheel towards the user.
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Window().viewport(), &wheel);
    EXPECT_EQ(Window().TopRow(), page + QApplication::wheelScrollLines());
    Window().verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    // 200 line ends make 201 rows, and the last page of them is in sight.
    EXPECT_EQ(Window().TopRow(), 201 - page);
    EXPECT_EQ(Window().Caret().row, page);

    Open("short.txt", "a\r\nb\r\n");
    // Nothing can be scrolled in a short text, so a step of the bar moves the caret instead.
    Window().verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(Window().Caret().row, 1);
    EXPECT_EQ(Window().verticalScrollBar()->value(), 0);
}

TEST_F(EditWindowTest, AutomaticScrollingStopsAtAKeyOrABookmark) {
    Open("a.txt", Repeat("line\r\n", 200));
    // This starts the scrolling; the x that follows is used up by stopping it.
    Press(Qt::Key_Down, kCtrl | kShift);
    Type("x");
    EXPECT_FALSE(Window().Doc().IsModified()) << "the key only stops it";

    g_autoScrollInterval = g_autoScrollBreak = 1;
    const int row = Window().VisibleRows() + 7;
    // Lines have 6 bytes each, so 6 * row is where that row starts. It lies 7 rows below those in
    // sight, and must be scrolled to.
    Window().Doc().Model().GetMarks().bookmarks = {LineMarkAt(6 * row)};
    Press(Qt::Key_Down, kCtrl | kShift);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Beeps() > 0; }, 60'000));
    EXPECT_EQ(Window().Caret().row, row);
}

TEST_F(EditWindowTest, MarksAreShownAndVisitedInACircle) {
    Document& document = Open("a.txt", Repeat("some text\r\n", 300));
    SendCommand(Cmd::NextBookmark);
    EXPECT_EQ(Beeps(), 1);
    // Row 0 comes last so that the caret is left there and the next bookmark is the far one.
    for (const int row : {200, 0}) {
        Window().SetCaret({0, row});
        SendCommand(Cmd::ToggleBookmark);
    }
    // Rows take 11 bytes, so 16 to 20 is the word text on row 1, from column 5.
    Window().SelectRange(16, 20);
    SendCommand(Cmd::ToggleTextMark);
    EXPECT_TRUE(document.IsModified());
    // A bookmark colours the whole row, also where it has no text; a text mark colours only its
    // range.
    EXPECT_EQ(BackgroundAt({30, 0}), Rgb(128, 255, 128));
    EXPECT_EQ(BackgroundAt({6, 1}), kCyan);

    SendCommand(Cmd::NextBookmark);
    // A jump to a row out of sight puts it in the middle of the window.
    EXPECT_EQ(Window().TopRow(), 200 - Window().VisibleRows() / 2);
    // From the last bookmark the search goes round to row 0, and from there backwards to row 200.
    SendCommand(Cmd::NextBookmark);
    SendCommand(Cmd::PreviousBookmark);
    EXPECT_EQ(Window().Caret(), (Cell{0, 200}));
    SendCommand(Cmd::NextTextMark);
    EXPECT_EQ(Window().Caret(), (Cell{5, 1}));
    SendCommand(Cmd::ToggleTextMark);
    SendCommand(Cmd::ClearAllBookmarks);
    EXPECT_TRUE(Window().Doc().Model().GetMarks() == Marks{});
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(EditWindowTest, ANewWrapColumnKeepsTheTextAtTheTopAndUnderTheCaret) {
    Document& document = Open("a.txt", Repeat(std::string(1500, 'a') + "\r\n", 20));
    // Character 1233 of the sixth line. At 20 columns a line takes 75 rows, and 1233 = 61 * 20 +
    // 13 gives the new cell.
    Window().MoveCaretTo(5 * 1502 + 1233);
    Window().ScrollToRow(Window().Caret().row - 1);
    // The position then counts lines of the text and not rows, so the column may exceed the fold
    // width.
    Settings().numberTextLines = 1;
    Window().Doc().ApplyViewSettings(20);
    EXPECT_EQ(Window().Caret(), (Cell{13, 5 * 75 + 61}));
    EXPECT_EQ(Window().TopRow(), 5 * 75 + 56);
    EXPECT_EQ(Position(), "00006:001234");
    EXPECT_FALSE(document.IsModified());
}

TEST_F(EditWindowTest, TheViewRestsWhereAShortenedTextLeftIt) {
    Open("a.txt", Repeat("a\n", 300));
    Press(Qt::Key_End, Qt::ControlModifier);
    // Every line takes two presses, one for its end and one for its a, so the text loses five
    // rows.
    for (int i = 0; i < 10; ++i) Press(Qt::Key_Backspace);
    const int top = Window().TopRow();
    Window().SetCaret({0, top + 1});
    // Typing near the top of the view must not pull it back to fill the space left below the text.
    Type("\n");
    EXPECT_EQ(Window().TopRow(), top);
}

}  // namespace
