// Long runs of keys over text of both widths, and the input method.
#include <QScreen>
#include <random>

#include "edit_window_fixture.h"
#include "platform/clipboard.h"
#include "platform/workspace.h"
#include "shell/ui/find_box.h"
#include "shell/ui/main_frame.h"
#include "support/window/conversion.h"
#include "text/ui/hex_view.h"

namespace {

// Mixes what makes cell arithmetic hard: characters of one and two columns, tabs, an empty line
// and comments to colour. Twelve repeats give 36 lines.
const std::string kStartText =
    Repeat(Sjis("int a;\t/* 漢字、かな。*/ some longer words // ｶﾅ\r\n\r\n\tif (b)\r\n"), 12);

// Supplies keys at random from a fixed seed. Each test gets a fresh fixture and so starts the same
// sequence, which lets a failing step be met again.
class RandomRunTest : public EditWindowTest {
protected:
    // Gives 0 to limit - 1; the limit must be above zero, as it is a divisor.
    int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    void PressSomeKey() {
        constexpr Qt::Key kKeys[] = {Qt::Key_Left,      Qt::Key_Right,    Qt::Key_Up,
                                     Qt::Key_Down,      Qt::Key_Home,     Qt::Key_End,
                                     Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Delete,
                                     Qt::Key_Backspace, Qt::Key_Insert,   Qt::Key_Escape};
        constexpr Cmd kCommands[] = {
            Cmd::Cut,  Cmd::Copy,           Cmd::Paste,          Cmd::Undo,
            Cmd::Redo, Cmd::ToggleBookmark, Cmd::ToggleTextMark, Cmd::NextBookmark};
        const QString typed[] = {"a", " ", "\t", "\n", "漢", "。", "/", "*"};
        // Of ten values, 0 to 2 type a character, 3 sends a command and 4 to 9 press a key.
        const int choice = Below(10);
        if (choice < 3) {
            Type(typed[Below(std::size(typed))]);
        } else if (choice < 4) {
            SendCommand(kCommands[Below(std::size(kCommands))]);
        } else {
            // NoModifier is listed twice, so half of the key presses are plain.
            constexpr Qt::KeyboardModifier kModifiers[] = {Qt::NoModifier, Qt::NoModifier,
                                                           Qt::ShiftModifier, Qt::ControlModifier};
            Press(kKeys[Below(std::size(kKeys))], kModifiers[Below(std::size(kModifiers))]);
        }
    }

private:
    std::mt19937 random_{2026};
};

// Checks what must hold between any two steps: the caret and both ends of the selection stand on
// whole characters, never inside one of two bytes, and the caret's cell and offset name the same
// place.
void ExpectValid(CQuenzEV& window) {
    const RowIndex& rows = window.Rows();
    EXPECT_EQ(rows.SnapCell(window.Caret(), true), window.Caret());
    EXPECT_EQ(rows.OffsetOfCell(window.Caret()), window.CaretOffset());
    EXPECT_LE(window.TopRow(), rows.LastRow());
    // Without a selection an empty range at 0 stands in.
    const TextRange selection = window.StreamSelection().value_or(TextRange{});
    EXPECT_EQ((TextRange{rows.CharStart(selection.begin), rows.CharStart(selection.end)}),
              selection);

    // What partial repaints have left on the screen is what a whole one gives.
    QWidget& viewport = *window.viewport();
    // The screen is grabbed by the top-level window, so the viewport's corner is needed in that
    // window's coordinates.
    const QPoint corner = viewport.mapTo(window.window(), QPoint());
    const QPixmap screen = window.screen()->grabWindow(
        window.window()->winId(), corner.x(), corner.y(), viewport.width(), viewport.height());
    // Both images are brought to one format first, so that only their pixels can differ.
    EXPECT_TRUE(screen.toImage().convertToFormat(QImage::Format_RGB32) ==
                viewport.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(RandomRunTest, TwoViewsStayValidAndUndoBringsTheFirstTextBack) {
    Settings().documentType = DocumentType::Cpp;
    g_colorAreaComment = g_drawUnderLine = Settings().autoIndent = Settings().showTabMark = 1;
    // Bit 0 turns on word wrap and bit 1 columnOut: round 3 has both, at 23 columns.
    for (int wrap = 0; wrap < 4; ++wrap) {
        Settings().columns = 20 + wrap;
        Settings().wordWrap = wrap & 1;
        g_cabinet.live.columnOut = wrap & 2;
        Document& document = Open("a" + std::to_string(wrap) + ".cpp", kStartText);
        SendCommand(Cmd::SplitWindow);
        Settle();
        const std::vector<View*> views = {document.Views()[0], document.Views()[1]};

        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE(testing::Message() << "wrap " << wrap << ", step " << step);
            // One step in eight first turns to one of the two views, so edits come from both.
            if (Below(8) == 0) views[static_cast<std::size_t>(Below(2))]->Activate();
            Settle();
            if (Below(12) == 0) {
                Drag({Below(24), Below(8)}, {Below(24), Below(8)},
                     Below(2) != 0 ? Qt::ControlModifier : Qt::NoModifier);
            } else {
                PressSomeKey();
            }
            Settle();
            // An edit in one view moves text under the other, so both are checked after every
            // step.
            for (View* view : views) ExpectValid(*static_cast<CQuenzView*>(view)->EditWindow());
            // Stops at the first bad step; those after it would only repeat the failure.
            if (HasFailure()) return;
        }
        // Shows that the run did change the text, without which the undo check would prove
        // nothing.
        EXPECT_NE(Bytes(), kStartText);
        // Undoes until the command reports that there is nothing more to take back.
        while (SendCommand(Cmd::Undo)) {
        }
        EXPECT_EQ(Bytes(), kStartText);
        document.OnCloseDocument();
    }
}

TEST_F(RandomRunTest, PlayingARecordedRunGivesTheSameResult) {
    // Gives both runs the same start. Page keys depend on the window's size, pasting on the
    // clipboard and typing on the overwrite mode, and the run changes the latter two.
    const auto openAfresh = [this](const std::string& name) {
        Open(name, kStartText);
        MainFrame().GetWorkspace().MaximizeActiveFrame();
        Settle();
        SetClipboardBytes("pasted");
        g_overwriteMode = false;
    };
    Settings().columns = 24;
    openAfresh("recorded.txt");
    ASSERT_TRUE(SendCommand(Cmd::RecordOperations));
    for (int step = 0; step < 600; ++step) PressSomeKey();
    // The same command ends the recording.
    SendCommand(Cmd::RecordOperations);
    // Kept as a reference because Window() will mean the second document once that is open.
    const CQuenzEV& recorded = Window();
    const std::string result = Bytes();

    openAfresh("played.txt");
    SendCommand(Cmd::PlayOperations);
    EXPECT_EQ(Bytes(), result);
    EXPECT_EQ(Window().Caret(), recorded.Caret());
    EXPECT_TRUE(Window().Doc().Model().GetMarks() == recorded.Doc().Model().GetMarks());
}

TEST_F(EditWindowTest, ACompositionShowsAtTheCaretUntilItIsCommitted) {
    Type("a");
    const QImage before = Window().viewport()->grab().toImage();
    QInputMethodEvent composing("かんじ", {});
    QApplication::sendEvent(&Window(), &composing);
    // Starts one cell beyond the caret at column 1, so the caret itself cannot account for the
    // difference.
    const QRect afterCaret(Window().ColRowToClient({2, 0}), QSize(20, Window().GetLineHeight()));
    EXPECT_NE(Window().viewport()->grab(afterCaret).toImage(), before.copy(afterCaret));
    EXPECT_EQ(Bytes(), "a");

    Type("漢字");
    Press(Qt::Key_Backspace);
    // Backspace takes both bytes of 字. What is left fills 1 + 2 columns, hence the caret at 3.
    EXPECT_EQ(Bytes(), Sjis("a漢"));
    EXPECT_EQ(Window().Caret(), (Cell{3, 0}));
}

TEST_F(EditWindowTest, TheClauseBeingConvertedStandsOutWithItsCandidatesBesideIt) {
    Type("a");
    ExpectConvertedClausesShown(*Window().viewport());

    // The find box and the character side of the hex view must show a composition in the same way,
    // so one check serves all three.
    MainFrame().FindBox().TakeFocus();
    ExpectConvertedClausesShown(*MainFrame().FindBox().lineEdit());

    Open("data.bin", "0123", {.mode = DocMode::Binary});
    Press(Qt::Key_Tab);  // to the characters
    ExpectConvertedClausesShown(*ActiveTextView()->HexView()->viewport());
}

// Eight characters from the caret; the clause of three from `start` being converted.
ShownClause SendEightWithClause(int start) {
    return SendClause(*ActiveEditWindow()->viewport(), "一二三四五六七八", start, 3);
}

TEST_F(EditWindowTest, TheClauseBeingConvertedIsScrolledIntoSightOnlyWhenItMoves) {
    // Wide enough that the row does not fold before it reaches the window's edge.
    Settings().columns = 400;
    Open("a.txt", "");
    SendCommand(Cmd::SplitWindow);
    Settle();
    const int right = Window().VisibleColumns();
    // Leaves four columns free. Each composed character takes two, so the one at index 4 starts at
    // right - 4 + 8 = right + 4.
    Type(QString(right - 4, 'x'));
    ASSERT_EQ(Window().FirstColumn(), 0);
    const int width = Window().viewport()->width();

    // Its characters from the fifth lie beyond the right edge.
    ShownClause shown = SendEightWithClause(4);
    EXPECT_GT(Window().FirstColumn(), 0);
    const int left = Window().ColRowToClient({right + 4, 0}).x();
    EXPECT_EQ(shown.cursor.left(), left);
    EXPECT_NEAR(shown.selected.left(), left, shown.cursor.width() + 1);
    // Three characters of two columns each; the pixel edge is inclusive, hence - 1.
    EXPECT_EQ(shown.selected.right(), left + 6 * Window().GetCharWidth() - 1);
    EXPECT_LT(shown.selected.right(), width);

    // The user looks elsewhere, and the input method tells the same again.
    Window().ScrollToColumn(0);
    // The clause has not moved, so the view must stay where the user scrolled it. With start 5 the
    // clause moves on to column right + 6 and is brought back into sight.
    SendEightWithClause(4);
    EXPECT_EQ(Window().FirstColumn(), 0);
    shown = SendEightWithClause(5);
    EXPECT_GT(Window().FirstColumn(), 0);
    EXPECT_EQ(shown.cursor.left(), Window().ColRowToClient({right + 6, 0}).x());
    EXPECT_LT(shown.selected.right(), width);
}

TEST_F(EditWindowTest, ACompositionWrapsAtTheFoldColumnAsItWillStand) {
    Settings().columns = 20;
    Open("a.txt", "");
    // The empty document is opened only to learn how many rows are visible, since the text of the
    // next one is built from that number.
    const int rows = Window().VisibleRows();
    Open("b.txt", Repeat("x\r\n", rows - 1) + std::string(16, 'x'));
    Press(Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(Window().TopRow(), 0);

    // The third character no longer fits on the caret's row, the last that is in sight.
    const ShownClause shown = SendEightWithClause(3);
    EXPECT_EQ(Window().TopRow(), 1);
    const QPoint clause = Window().ColRowToClient({2, rows});
    EXPECT_EQ(shown.cursor.topLeft(), clause);
    EXPECT_EQ(shown.selected.right(), clause.x() + 6 * Window().GetCharWidth() - 1);
    EXPECT_LT(shown.selected.bottom(), Window().viewport()->height());
    EXPECT_EQ(Bytes(), Repeat("x\r\n", rows - 1) + std::string(16, 'x'));

    // Once committed it stands there.
    Type("一二三四五六七八");
    // Two characters stay on the old row and six go to the next, which puts the caret at column
    // 12.
    EXPECT_EQ(Window().Caret(), (Cell{12, rows}));
}

TEST_F(EditWindowTest, WithTheFreeCursorACompositionStandsAtTheCaretBeyondTheRowEnd) {
    Settings().freeCursor = 1;
    Open("a.txt", "abc");
    // The text ends at column 3; the composition must not slip back to there.
    Window().SetCaret({10, 0});
    EXPECT_EQ(SendEightWithClause(0).cursor.topLeft(), Window().ColRowToClient({10, 0}));
}

TEST_F(EditWindowTest, TheHexViewWrapsACompositionIntoTheNextLineOfCharacters) {
    Open("a.bin", "", {.mode = DocMode::Binary});
    const CQuenzBV& hex = *ActiveTextView()->HexView();
    const int lines = hex.VisibleRows();
    // A line shows 16 bytes, so the last one in sight holds 10 and has room for 6. That is three
    // characters of two bytes, and the fourth begins the next line.
    Open("b.bin", std::string(static_cast<std::size_t>(16 * lines - 6), '0'),
         {.mode = DocMode::Binary});
    const CQuenzBV& view = *ActiveTextView()->HexView();
    Press(Qt::Key_Tab);  // to the characters
    Press(Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(view.TopRow(), 0);

    // From the eleventh byte of the last line in sight; the clause begins the line below it.
    const ShownClause shown = SendClause(*view.viewport(), "一二三四五六七八", 3, 3);
    EXPECT_EQ(view.TopRow(), 1);
    const QPoint clause = view.ColRowToClient({kFirstCharacterCell, lines});
    EXPECT_EQ(shown.cursor.topLeft(), clause);
    EXPECT_EQ(shown.selected.right(), clause.x() + 6 * view.GetCharWidth() - 1);
    EXPECT_LT(shown.selected.bottom(), view.viewport()->height());
}

TEST_F(EditWindowTest, PasteDropsALeadByteOrCrThatEndsTheText) {
    Open("a.txt", "ABC");
    // 82 is the first half of a Shift_JIS pair. Left in, it would join the A behind it into one
    // character.
    for (const std::string ending : {"\x82", "\r"}) {
        // An empty selection at the start, so each round pastes in front of the last.
        Window().SelectRange(0, 0);
        SetClipboardBytes(Sjis("漢") + ending);
        SendCommand(Cmd::Paste);
    }
    EXPECT_EQ(Bytes(), Sjis("漢漢ABC"));
}

}  // namespace
