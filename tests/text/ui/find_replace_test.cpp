/*
 * Tests searching and replacing through the dialog and the find box on the main window, and their
 * replay. Both share g_findContext, which holds the histories and direction, so a search in one is
 * visible in the other. Tests read the selection after each step, because a hit is reported by
 * selecting it and the next search starts from there. Replace All serves events between batches,
 * which lets a timer queued beforehand act in the middle of it. Message boxes are expected before
 * the click that brings them up.
 */
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "platform/command_widgets.h"
#include "res/strings.h"
#include "search_fixture.h"
#include "shell/model/settings.h"
#include "shell/ui/find_box.h"
#include "text/model/find_context.h"
#include "text/ui/search_dialog.h"

namespace {

using testing::ElementsAre;

class FindReplace : public SearchTest {
protected:
    static CSearchDialog* OpenDialog() {
        Settle();
        for (auto* dialog : MainFrame().findChildren<CSearchDialog*>()) {
            // A dialog that was closed may still exist as a child for a while, so only a visible
            // one counts.
            if (dialog->isVisible()) return dialog;
        }
        return nullptr;
    }

    static CSearchDialog& Ask(Cmd command, const QString& find, const QString& replace = {}) {
        ChooseFromMenu(command);
        Fill(*OpenDialog(), "Find What:", find);
        // Only the replace dialog has this field. With the default argument it is emptied, so that
        // no earlier text remains in it.
        if (command == Cmd::Replace) Fill(*OpenDialog(), "Replace With:", replace);
        return *OpenDialog();
    }

    // No selection becomes an empty range, which fails a comparison with any real hit.
    static TextRange Selected() { return Window().StreamSelection().value_or(TextRange{}); }
};

TEST_F(FindReplace, FindWalksTheHitsWithItsOptionsAndRemembersThem) {
    Open("a.txt", "cat Cat\r\ncat");
    CSearchDialog& dialog = Ask(Cmd::Find, "cat");
    Click(dialog, "Find");
    Click(dialog, "Find");
    EXPECT_EQ(Selected(), (TextRange{4, 7}));
    // The caret goes to the start of the hit, even when searching down.
    EXPECT_EQ(Window().CaretOffset(), 4);

    Click(dialog, "Up");
    Click(dialog, "Match Case");
    Click(dialog, "Find");
    Click(dialog, "Find");
    // Going up from 4, the first hit is at 0 and the second wraps round to 9. "Cat" is passed over
    // because case now matters, and wrapping does not beep.
    EXPECT_EQ(Selected(), (TextRange{9, 12}));
    EXPECT_EQ(Beeps(), 0);

    for (const QString& refused : {QString("dog"), QString(), QString(81, 'c')}) {
        Fill(dialog, "Find What:", refused);
        Click(dialog, "Find");
        EXPECT_EQ(Beeps(), 1);
        EXPECT_EQ(Selected(), (TextRange{9, 12}));
    }
    // A text that is not found is still remembered, but the empty and the 81-character ones are
    // not.
    EXPECT_THAT(g_findContext.FindHistory(), ElementsAre("dog", "cat"));
    EXPECT_EQ(MainFrame().FindBox().Text(), "dog");

    Click(dialog, "Cancel");
    ChooseFromMenu(Cmd::Find);
    EXPECT_TRUE(Field<QAbstractButton>(*OpenDialog(), "Up").isChecked());
    EXPECT_TRUE(Field<QAbstractButton>(*OpenDialog(), "Match Case").isChecked());
}

TEST_F(FindReplace, AHitIsScrolledClearOfTheDialog) {
    Open("a.txt", Repeat("-\r\n", 200) + "hit\r\n" + Repeat("-\r\n", 200));
    CSearchDialog& dialog = Ask(Cmd::Find, "hit");
    dialog.move(Window().viewport()->mapToGlobal(Window().ColRowToClient({0, 8})));
    Click(dialog, "Find");
    // The hit is on row 200, so it shows four rows below the top, above the dialog placed at the
    // eighth.
    EXPECT_EQ(Window().TopRow(), 196);
}

TEST_F(FindReplace, ThereIsOneDialogAndItGoesWithItsWindow) {
    Document& document = Open("a.txt", "text");
    // A QPointer turns null when its dialog is deleted, so the check after the switch to Replace
    // holds whether the old dialog is deleted or merely hidden.
    const QPointer find = &Ask(Cmd::Find, "x");
    EXPECT_EQ(&Ask(Cmd::Find, "x"), find);
    EXPECT_EQ(Ask(Cmd::Replace, "x").GetKind(), CSearchDialog::Kind::Replace);
    EXPECT_TRUE(find == nullptr || !find->isVisible());

    document.OnCloseDocument();
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(FindReplace, AReplacementThatIsTooLongDeletesNothing) {
    Open("a.txt", "a a");
    Click(Ask(Cmd::Replace, "a", QString(81, 'b')), "Replace All");
    EXPECT_EQ(Beeps(), 1);
    // The length is checked before the first hit is removed; otherwise the text would lose an a
    // with nothing put in its place.
    EXPECT_EQ(Text(), "a a");
}

TEST_F(FindReplace, ReplaceTakesTheSelectedHitAndFindsTheNext) {
    Open("a.txt", "a1 a22 a3");
    CSearchDialog& dialog = Ask(Cmd::Replace, "a[0-9]+", "b");
    Click(dialog, "Regular Expression");
    Click(dialog, "Replace");
    // Nothing is selected yet, so there is no hit to replace.
    EXPECT_EQ(Beeps(), 1);

    Click(dialog, "Find");
    Click(dialog, "Replace");
    EXPECT_EQ(Text(), "b a22 a3");
    // In the shortened text "a22" begins at 2, and it is selected at once as the next candidate.
    EXPECT_EQ(Selected(), (TextRange{2, 5}));
    SendCommand(Cmd::Undo);
    SendCommand(Cmd::Undo);
    EXPECT_EQ(Text(), "a1 a22 a3");
}

TEST_F(FindReplace, ASelectionOfLinesIsTheAreaAndGrowsWithItsReplacements) {
    Open("a.txt", "a\r\na\r\na a\r\na");
    // Covers the second and third lines. The first replacement makes this area one character
    // longer, and its end has to move along or the last a in it would be missed.
    Window().SelectRange(3, 9);
    CSearchDialog& dialog = Ask(Cmd::Replace, "a", "aa");
    Click(dialog, "Find");
    Click(dialog, "Replace");
    // The area now holds "aa" and "a a". Replaced text inside it counts again, which makes four
    // hits.
    ExpectMessage("4 replaced");
    Click(dialog, "Replace All");
    EXPECT_EQ(Text(), "a\r\naaaa\r\naa aa\r\na");
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_THAT(g_findContext.ReplaceHistory(), ElementsAre("aa"));

    SendCommand(Cmd::FindNext);
    // With the dialog closed the area no longer limits the search, so the a on the last line is
    // found.
    EXPECT_EQ(Selected(), (TextRange{16, 17}));
}

TEST_F(FindReplace, ARefusedReplacementChangesNothing) {
    const std::string text = Repeat(Repeat("a", 70) + "\r\n", 2000);
    Document& document = Open("a.txt", text);
    CSearchDialog& dialog = Ask(Cmd::Replace, "a", QString(80, 'b'));
    // Replacing 70 characters by 80 each on 2,000 lines would take the text from 144,000 to
    // 11,204,000 bytes.
    ExpectMessage("Over a maximum character count");
    Click(dialog, "Replace All");

    document.SetReadOnly(true);
    // Finding still works in a read-only document, so the beep of Replace comes from the refusal
    // and not from a lack of a hit.
    Click(dialog, "Find");
    for (const char* button : {"Replace", "Replace All"}) {
        Click(dialog, button);
        EXPECT_EQ(Beeps(), 1);
    }
    EXPECT_FALSE(document.IsModified());
}

TEST_F(FindReplace, AMalformedPatternIsReportedOnce) {
    Open("a.txt", "a[]");
    CSearchDialog& dialog = Ask(Cmd::Replace, "[]");
    Click(dialog, "Regular Expression");
    for (const char* button : {"Find", "Replace All"}) {
        // One message per click: a second one from the same search would not be expected.
        ExpectMessage("ASSERT");
        Click(dialog, button);
    }
    EXPECT_EQ(Text(), "a[]");
}

TEST_F(FindReplace, AClickOnTheDialogOffersToStopReplaceAll) {
    Open("a.txt", Repeat("a\r\n", 10'000));
    CSearchDialog& dialog = Ask(Cmd::Replace, "a", "b");
    // The click waits in the event queue until Replace All first lets events through, after 4,096
    // replacements. Those stay in the text when the user stops.
    QTimer::singleShot(0, [&] { QTest::mouseClick(&dialog, Qt::LeftButton); });
    ExpectMessage("Stop?", QMessageBox::Yes);
    ExpectMessage("4096 replaced");
    Click(dialog, "Replace All");
    EXPECT_EQ(Text(), Repeat("b\r\n", 4096) + Repeat("a\r\n", 10'000 - 4096));
}

// Each batch of replacements meets the row limit, and the user hears of it once.
TEST_F(FindReplace, ReplaceAllTellsOfTheRowLimitOnceAndSoDoesEachReplayedRecord) {
    // Opening a text beyond the row limit brings up the message once by itself, apart from the one
    // during replacement.
    ExpectMessage(Tr(Str::OverMaxLines));
    Open("a.txt", Repeat("o\r\n", g_maxLines + 10));
    // The ten lines beyond the limit are still in the text, so they are replaced and counted too.
    const QString counted = QString::number(g_maxLines + 10) + " replaced";
    Record([&] {
        CSearchDialog& dialog = Ask(Cmd::Replace, "o", "0");
        ExpectMessage(Tr(Str::OverMaxLines));
        ExpectMessage(counted);
        Click(dialog, "Replace All");
    });
    EXPECT_EQ(Text(), Repeat("0\r\n", g_maxLines + 10));

    ExpectMessage(Tr(Str::OverMaxLines));
    Open("b.txt", Repeat("o\r\n", g_maxLines + 10));
    ExpectMessage(Tr(Str::OverMaxLines));
    ExpectMessage(counted);
    SendCommand(Cmd::PlayOperations);
    EXPECT_EQ(Text(), Repeat("0\r\n", g_maxLines + 10));
}

TEST_F(FindReplace, ClosingTheDocumentEndsReplaceAll) {
    Document& document = Open("a.txt", Repeat("a\r\n", 10'000));
    CSearchDialog& dialog = Ask(Cmd::Replace, "a", "b");
    // Closes the document during the replacement. No count is expected afterwards, and the
    // reference must not be used again.
    QTimer::singleShot(0, [&] { document.OnCloseDocument(); });
    Click(dialog, "Replace All");
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(FindReplace, TheFindBoxSearchesBothWaysAndFollowsTheSettings) {
    Open("a.txt", "concat cat dog cat");
    MainFrame().FindBox().TakeFocus();
    g_wholeWord = 1;
    Type("cat\n");
    // Whole-word search skips the "cat" at 3 inside "concat".
    EXPECT_EQ(Selected(), (TextRange{7, 10}));
    SendCommand(Cmd::FindPrevious);
    // Going back from 7 wraps to the end. The direction kept for the dialog is not changed by it.
    EXPECT_EQ(Selected(), (TextRange{15, 18}));
    EXPECT_EQ(g_findContext.direction, SearchDirection::Down);

    g_multiText = 1;
    MainFrame().FindBox().setEditText("bird or dog");
    SendCommand(Cmd::FindBoxFindNext);
    // Either word may match, and the search goes on from 15 past the end to reach "dog" at 11.
    EXPECT_EQ(Selected(), (TextRange{11, 14}));
    EXPECT_TRUE(Window().hasFocus());
}

TEST_F(FindReplace, CtrlWithTheFindButtonHoldsTheSearchToTheSelection) {
    Open("a.txt", "a\r\na\r\na\r\na");
    g_enableSelFindByBox = 1;
    MainFrame().FindBox().setEditText("a");
    QToolButton* button = nullptr;
    for (auto* each : MainFrame().findChildren<QToolButton*>()) {
        // A tool button need not have an action of this type; the cast then gives null and the
        // button is passed over.
        const auto* action = dynamic_cast<CommandAction*>(each->defaultAction());
        if (action != nullptr && action->Id() == Cmd::FindBoxFindNext) button = each;
    }
    ASSERT_NE(button, nullptr);
    const auto hitOfClick = [&](Qt::KeyboardModifiers modifiers) {
        Settle();
        // Sent to the window at the button's position, so that the click and its modifiers arrive
        // as mouse input would.
        QTest::mouseClick(MainFrame().windowHandle(), Qt::LeftButton, modifiers,
                          button->mapTo(&MainFrame(), button->rect().center()));
        Settle();
        return Selected().begin;
    };

    Window().SelectRange(3, 7);
    // The selection holds the hits at 3 and 6. It must survive as the search area although each
    // hit replaces it on screen, so the clicks alternate between the two.
    for (const Offset hit : {3, 6, 3, 6}) EXPECT_EQ(hitOfClick(Qt::ControlModifier), hit);
    EXPECT_EQ(hitOfClick(Qt::NoModifier), 9);
}

TEST_F(FindReplace, ReplaysWithoutItsDialog) {
    Open("a.txt", "x1 y1 x2 y2");
    Record([&] {
        MainFrame().FindBox().setEditText("x");
        // From the start of the text this wraps back to the x at 6, which is why "x2" and not "x1"
        // becomes "z2".
        SendCommand(Cmd::FindPrevious);
        Click(Ask(Cmd::Replace, "x", "z"), "Replace");
        CSearchDialog& dialog = Ask(Cmd::Replace, "y.", "w");
        Click(dialog, "Regular Expression");
        ExpectMessage("2 replaced");
        Click(dialog, "Replace All");
    });
    EXPECT_EQ(Text(), "x1 w z2 w");

    Open("b.txt", "x1 y1 x2 y2");
    // Clears the search texts and options, and the next line refills the box from the empty
    // history, so the replay has to rely on what was recorded.
    g_findContext = {};
    MainFrame().FillFindBoxHistory();
    ExpectMessage("2 replaced");
    g_operationRecorder.Play();
    EXPECT_EQ(Text(), "x1 w z2 w");
}

}  // namespace
