/*
 * Runs line extraction and free conversion through their dialogs and checks the text they produce,
 * the stored settings, undo and replay. Callbacks for the dialog, the progress window and the
 * result are queued before the command, since all of them run inside it. The dialogs work on the
 * globals g_extractSettings and g_freeConversion, which tests fill to skip the typing or reset to
 * prove that a replay carries its own conditions. After a run that makes a new document, Text()
 * reads that output and not the source.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "search_fixture.h"
#include "shell/model/settings.h"
#include "text/model/extract_settings.h"
#include "text/model/free_conversion.h"

namespace {

using testing::HasSubstr;

class ExtractLines : public SearchTest {
protected:
    void ExpectRun() {
        // Accepts the sheet as it stands, so the run uses whatever g_extractSettings holds at that
        // moment.
        ExpectDialog([](QDialog& sheet) { Click(sheet, "Run"); });
    }

    // The page has a radio button of the same name.
    static void DeleteEntry(QDialog& sheet) {
        for (auto* button : sheet.findChildren<QPushButton*>()) {
            // Several pages may have such a button, and visibility picks the one on the page being
            // shown. The text includes the ampersand that marks the shortcut key.
            if (button->isVisible() && button->text() == "Dele&te") button->click();
        }
    }
    static void AddEntry(QDialog& sheet, const QString& text, int position) {
        Fill(sheet, "String:", text);
        Fill(sheet, "Position:", QString::number(position));
        Click(sheet, "Add");
    }
};

TEST_F(ExtractLines, TheSheetsConditionsFilterTheTextAndReplayWithoutIt) {
    const std::string text = "a\r\nBEGIN\r\n#\r\nb\r\nEND\r\nc\r\n";
    // Step one drops the # line. Step two then takes the block from BEGIN up to the line before
    // END, because the end condition has position -1, and puts a separator in front.
    const std::string extracted = "==========   1/1\r\nBEGIN\r\nb\r\n";
    Open("a.txt", text);
    ExpectDialog([](QDialog& sheet) {
        Click(sheet, "Add Separator");
        Click(sheet, "Record This Operation");
        ShowPage(sheet, "Step1");
        AddEntry(sheet, "#", 0);
        ShowPage(sheet, "Step2");
        for (const char* list : {"Start Line Extracted(T):", "End Line Extracted(N):"}) {
            Field<QListWidget>(sheet, list).setCurrentRow(0);
            DeleteEntry(sheet);
        }
        AddEntry(sheet, "begin", 0);
        // The same entry fields and Add button serve both lists; moving the focus makes the next
        // entry an end condition.
        FindWidget(sheet, "End Line Extracted(N):").setFocus();
        AddEntry(sheet, "end", -1);
        Click(sheet, "Run");
    });
    const auto checkCounts = [](QDialog& result) {
        QStringList numbers;
        for (const char* label :
             {"Original Line Count", "Deleted Line Count", "Extracted Line Count",
              "Deleted Block Count", "Extracted Block Count"}) {
            numbers << Field<QLabel>(result, label).text();
        }
        // One of six lines is deleted, which leaves five. The fifth label is empty, and joining it
        // leaves the space at the end.
        EXPECT_EQ(numbers.join(' '), "6 1 5 1 ");
    };
    ExpectDialog(checkCounts);
    ChooseFromMenu(Cmd::ExtractLines);
    EXPECT_EQ(Text(), extracted);
    EXPECT_THAT(Home().Read("varno.DAT"), HasSubstr(Nul("begin")));
    EXPECT_FALSE(g_operationRecorder.IsRecording());

    // With the settings reset, the replay can take its conditions only from the record. The sheet
    // is not expected again, but the result dialog is.
    g_extractSettings = {};
    Open("b.txt", text);
    ExpectDialog(checkCounts);
    g_operationRecorder.Play();
    EXPECT_EQ(Text(), extracted);
}

TEST_F(ExtractLines, TheDefaultEntriesAreInEnglish) {
    ExpectDialog([](QDialog& sheet) {
        ShowPage(sheet, "Step2");
        EXPECT_EQ(ListedTexts(sheet),
                  QStringList({"More (Enter to show  E:Quit)", "    Subject:",
                               "Next (1:Del 2:Save 3:Reply 4:Reply+Del 5:Fwd 6:Fwd+Del E:Quit)"}));
        Click(sheet, "Cancel");
    });
    ChooseFromMenu(Cmd::ExtractLines);
}

TEST_F(ExtractLines, TheSheetRefusesBadEntriesAndCancelKeepsOnlyWhatWasApplied) {
    g_extractSettings.step1.clear();
    ExpectDialog([this](QDialog& sheet) {
        ShowPage(sheet, "Step1");
        EXPECT_FALSE(FindWidget(sheet, "Apply").isEnabled());
        DeleteEntry(sheet);
        AddEntry(sheet, "", 0);
        AddEntry(sheet, QString(81, 'a'), 0);
        AddEntry(sheet, "a", 10'001);
        // One beep each for deleting from an empty list, an empty string, 81 characters and
        // position 10,001.
        EXPECT_EQ(Beeps(), 4);
        // The list takes five entries, so the sixth attempt is the one that beeps.
        for (int i = 0; i < 6; ++i) AddEntry(sheet, "a", i);
        EXPECT_EQ(Beeps(), 1);
        Click(sheet, "Extract");
        EXPECT_EQ(Field<QListWidget>(sheet, "Extract Line(T):").count(), 5);
        Click(sheet, "Apply");
        // Deleted after Apply and not applied itself, so the stored settings still have five
        // entries.
        DeleteEntry(sheet);
    });
    ChooseFromMenu(Cmd::ExtractLines);
    EXPECT_EQ(g_extractSettings.step1.size(), 5u);
    EXPECT_EQ(g_extractSettings.step1Mode, ExtractMode::Extract);
}

TEST_F(ExtractLines, NothingToExtractBeepsAndLeavesNoDocument) {
    Open("a.txt", "a\r\n");
    // Counted after the source is open, so an empty output document left behind would show up as
    // one more.
    const std::size_t documents = DocumentCount();
    ExpectRun();
    ChooseFromMenu(Cmd::ExtractLines);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(DocumentCount(), documents);
}

TEST_F(ExtractLines, StopOrClosingEitherDocumentEndsTheOutput) {
    const std::string text = Repeat("line\r\n", 20'000);
    Document& source = Open("a.txt", text);
    g_extractSettings.steps = ExtractSteps::First;
    const auto runUntil = [&](std::function<void(QDialog&)> end) {
        // An earlier run may have left its output window active, and the command works on the
        // active one.
        source.Views().front()->Activate();
        ExpectRun();
        DuringProgress(std::move(end));
        ChooseFromMenu(Cmd::ExtractLines);
    };

    runUntil([](QDialog& progress) { Click(progress, "Stop"); });
    EXPECT_LT(Text().size(), text.size());
    // A stopped run still ends on a whole line.
    EXPECT_THAT(Text(), testing::EndsWith("line\r\n"));
    // While the progress window is up, the active document is the output.
    runUntil([](QDialog&) { Window().Doc().OnCloseDocument(); });
    // Has to be the last run, because it closes the source that runUntil activates. The comparison
    // below therefore uses the text kept in the test.
    runUntil([&](QDialog&) { source.OnCloseDocument(); });
    EXPECT_LT(Text().size(), text.size());
}

class FreeConversion : public SearchTest {
protected:
    void RunStoredRules() {
        ExpectDialog([](QDialog& dialog) { Click(dialog, "Run"); });
        ChooseFromMenu(Cmd::FreeConversion);
    }
};

TEST_F(FreeConversion, ConvertsTheSelectionInPlaceWithUndoAndReplays) {
    Open("a.txt", "ab-cd-ef");
    Window().SelectRange(1, 7);
    ExpectDialog([this](QDialog& dialog) {
        const auto edits = dialog.findChildren<QLineEdit*>();
        const auto choose = [&](int edit, int name) {
            // Radio buttons and edits share an index: the button chooses which edit receives the
            // name picked from the list.
            dialog.findChildren<QRadioButton*>()[edit]->click();
            Field<QListWidget>(dialog, "Code Type:").setCurrentRow(name);
        };
        // The edits form pairs of source and replacement. The empty edit behind this one makes the
        // rule delete each hyphen.
        edits[0]->setText("-");
        choose(4, 3);
        choose(5, 1);
        Click(dialog, "Run");
        EXPECT_EQ(Beeps(), 1);
        // The refused rule is pointed out by selecting its replacement, and the dialog stays open
        // for the correction.
        EXPECT_EQ(edits[5]->selectedText(), "<Half-Width Digit>");
        choose(5, 2);
        Click(dialog, "Output to a new file");
        Click(dialog, "Run");
    });
    Record([] { ChooseFromMenu(Cmd::FreeConversion); });
    // Only offsets 1 to 7, "b-cd-e", are converted; the outer a and f keep their case.
    EXPECT_EQ(Text(), "aBCDEf");
    EXPECT_EQ(Window().SelectedBytes(), "BCDE");
    // The replaced text comes back in two steps, one for the insertion and one for the deletion.
    SendCommand(Cmd::Undo);
    SendCommand(Cmd::Undo);
    EXPECT_EQ(Text(), "ab-cd-ef");

    g_freeConversion = {};
    // Without a selection the replayed conversion covers the whole text, so a and f change as
    // well.
    Window().ClearSelection();
    g_operationRecorder.Play();
    EXPECT_EQ(Text(), "ABCDEF");
}

TEST_F(FreeConversion, LeavesTheSourceAloneWhenItIsReadOnlyOrTooLarge) {
    // Each a grows to 80 bytes, so 14,000 of them would need 1,120,000, which is refused. The two
    // selected later give 160.
    g_freeConversion.rules = {{{.text = "a"}, {.text = Repeat("b", 80)}}};
    Document& source = Open("a.txt", Repeat("a", 14'000));
    g_freeConversion.toNewDocument = false;
    ExpectDialog([](QDialog& dialog) { Click(dialog, "Run"); });
    ExpectMessage("Source size is too large");
    ChooseFromMenu(Cmd::FreeConversion);

    Window().SelectRange(0, 2);
    source.SetReadOnly(true);
    RunStoredRules();
    EXPECT_EQ(Beeps(), 1);

    // Output to a new document does not touch the source, so read-only no longer stands in the
    // way.
    g_freeConversion.toNewDocument = true;
    RunStoredRules();
    EXPECT_EQ(Text(), Repeat("b", 160));
    EXPECT_FALSE(source.IsModified());
}

}  // namespace
