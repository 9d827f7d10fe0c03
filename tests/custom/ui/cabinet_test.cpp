/*
 * Drives the cabinet dialogs and commands and compares g_cabinet.live, g_cabinet.saved, the
 * cabinet files and the open windows with what should come of them. Answers are queued first and
 * the command is sent afterwards, because the dialog comes up once the command runs; Through, from
 * the base class, bundles both steps. The globals are the shared state: tests copy them
 * beforehand, or wipe them when a value has to be shown to come from a file or a recording.
 */
#include "shell/model/cabinet.h"

#include <QColorDialog>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "base/files.h"
#include "custom/ui/custom_test.h"
#include "platform/child_frame.h"
#include "shell/model/settings.h"

namespace {

using testing::ElementsAre;

class Cabinets : public CustomTest {
protected:
    // Only queues the answer; the caller still has to send Cmd::NewCabinet. The strings are
    // captured by value because the lambda runs after this function has returned.
    void NewCabinet(const QString& name, const QString& type) {
        ExpectDialog([=](QDialog& dialog) {
            Fill(dialog, "Cabinet Name:", name);
            Fill(dialog, "Document Type:", type);
            Click(dialog, "OK");
        });
    }
    void ChangeTo(const std::string& name) {
        ExpectFileDialog(name);
        SendCommand(Cmd::ChangeCabinet);
        Settle();
    }
    // Needs an open file list window, as it takes the first view of the template's first document.
    static QTreeWidget& FileList() {
        return *g_fileListTemplate->Documents().at(0)->Views().at(0)->findChild<QTreeWidget*>();
    }
    static QStringList ListedFiles() {
        QStringList names;
        for (int row = 0; row < FileList().topLevelItemCount(); ++row)
            names << FileList().topLevelItem(row)->text(0);
        return names;
    }
    static QStringList OpenTitles() {
        QStringList titles;
        for (const auto& document : g_textTemplate->Documents()) titles << document->Title();
        return titles;
    }

    // Leaves the sheet open, so that the caller decides with OK or Cancel what becomes of the
    // edits.
    void ChangeEveryPage(QDialog& sheet) {
        ShowPage(sheet, "Form");
        Fill(sheet, "Columns Per Line:", "10");
        Fill(sheet, "Line Spaces:", "0.7");
        ShowPage(sheet, "Color");
        ExpectDialog([](QDialog& dialog) {
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor(1, 2, 3));
            dialog.accept();
        });
        Click(sheet, "Bookmark:");
        ShowPage(sheet, "Keyword");
        Field<QPlainTextEdit>(sheet, "Keyword:").setPlainText("alpha\n\nbeta");
        ShowPage(sheet, "Filter");
        Click(sheet, "New");
        Fill(sheet, "Wild Cards:", "*.md");
        Click(sheet, "Move Up");
        ShowPage(sheet, "File List");
        for (int twice = 0; twice < 2; ++twice) {
            ExpectFileDialog("a.txt");
            Click(sheet, "Add..");
        }
    }
};

TEST_F(Cabinets, EveryPageTakesEffectAndOutlastsARestart) {
    Open("a.txt", std::string(25, 'a'));
    CQuenzEV& window = *ActiveEditWindow();
    const CabinetSettings before = g_cabinet.live;
    Through(
        Cmd::Cabinet, [&](QDialog& sheet) { ChangeEveryPage(sheet); }, "Cancel");
    EXPECT_EQ(g_cabinet.live, before);

    Through(Cmd::Cabinet, [&](QDialog& sheet) { ChangeEveryPage(sheet); });
    // 25 letters at 10 columns wrap into rows of 10, 10 and 5.
    EXPECT_EQ(window.Rows().RowCount(), 3);
    EXPECT_FALSE(window.Doc().IsModified());
    EXPECT_EQ(ListedFiles(), QStringList{FromPath(Home().Path("a.txt"))});

    CabinetSettings expected = before;
    expected.form.columns = 10;
    // Line spaces are kept in tenths, so 0.7 comes back as 7.
    expected.form.lineSpacing = 7;
    // QColor(1, 2, 3) is stored with red in the lowest byte: 1 + (2 << 8) + (3 << 16) = 0x030201,
    // and the top bit is set besides.
    expected.form.bookmarkColor = 0x80030201;
    expected.keywords = {"alpha", "beta"};
    // After New and Move Up the entry stands just before the former last filter. Filling in the
    // wild cards changes its pattern but not its name.
    expected.filters[0].insert(expected.filters[0].end() - 1, {"New(*.*)", "*.md"});
    expected.fileList = {Home().Path("a.txt")};
    ASSERT_TRUE(Exit());
    // Wiping the memory between Exit and Start makes sure that the values compared were read back
    // from disk.
    g_cabinet = {};
    Start();
    EXPECT_EQ(g_cabinet.live, expected);
}

TEST_F(Cabinets, LookingAtEveryPageChangesNothingButMarksTheBackgroundColoursAsSet) {
    CabinetSettings& live = g_cabinet.live;
    live.form.lineSpacing = 3;
    live.form.charSpacing = 29;
    live.form.freeCursor = 5;
    live.form.bookmarkColor = kRed;
    live.form.textMarkColor = kBlue;
    live.form.keywordColor = kColorSetBit | kGreen;
    live.columnOut = 1;
    // Each keyword is 29 letters and one byte above 0x7F, 30 bytes together, and must come through
    // the text box unchanged.
    live.keywords.assign(200, std::string(29, 'k') + '\x81');
    live.fileList = {"/z", "/a"};
    CabinetSettings expected = live;
    // The keyword colour already carries the bit, so only these two gain it.
    expected.form.bookmarkColor |= kColorSetBit;
    expected.form.textMarkColor |= kColorSetBit;
    Through(Cmd::Cabinet, [](QDialog& sheet) {
        for (const char* page : {"Color", "Keyword", "Filter", "File List"}) ShowPage(sheet, page);
    });
    EXPECT_EQ(live, expected);
    EXPECT_EQ(g_cabinet.saved, expected);
}

TEST_F(Cabinets, WithoutCabinetSaveChangesReachTheFileOnlyWhenItIsTurnedOn) {
    g_cabinetSave = 0;
    Through(Cmd::Cabinet, [](QDialog& sheet) { Fill(sheet, "Tab Stops:", "7"); });
    EXPECT_EQ(g_cabinet.live.form.tabWidth, 7);
    EXPECT_EQ(g_cabinet.saved.form.tabWidth, 4);
    // Turning the option on writes the pending change, which is why the file itself is read below.
    Through(Cmd::CommonSettings, [](QDialog& sheet) { Click(sheet, "Save cabinet attributes"); });
    EXPECT_EQ(ReadCabinet(g_cabinetPath).file.value().settings.form.tabWidth, 7);
}

TEST_F(Cabinets, BadKeywordsAndFiltersKeepTheirPage) {
    Through(Cmd::Cabinet, [&](QDialog& sheet) {
        ShowPage(sheet, "Keyword");
        Field<QPlainTextEdit>(sheet, "Keyword:").setPlainText(QString(31, 'k'));
        // Leaving the Keyword page is what checks it: 31 letters are refused, one more than the 30
        // bytes accepted above. The page stays in front, so its field can still be cleared.
        ExpectMessage("Over a maximum length");
        ShowPage(sheet, "Filter");
        Field<QPlainTextEdit>(sheet, "Keyword:").clear();

        ShowPage(sheet, "Filter");
        FindWidget(sheet, "Normal").setFocus();
        Press(Qt::Key_Right);
        EXPECT_NE(Items(sheet, "Filter").first(), "Text(*.txt)");
        Press(Qt::Key_Left);
        Fill(sheet, "Wild Cards:", "a|b");
        // The bad pattern blocks two ways out of the entry: choosing another document type and
        // picking another filter.
        ExpectRefusal(sheet, "C++", "Wild Cards:");
        EXPECT_TRUE(Field<QAbstractButton>(sheet, "Normal").isChecked());
        Pick(sheet, "Filter", "Cabinet(*.cab)");
        EXPECT_EQ(Field<QListWidget>(sheet, "Filter").selectedItems().at(0)->text(), "Text(*.txt)");
        for (int i = 0; i < 6; ++i) Click(sheet, "Delete");
        ExpectRefusal(sheet, "OK", "New");
        // Eleven clicks give one beep, so ten entries are taken and one is refused. ExpectRefusal
        // has already read the beep counter, which starts it afresh.
        for (int i = 0; i < 11; ++i) Click(sheet, "New");
        EXPECT_EQ(Beeps(), 1);
        Click(sheet, "Initialize");
    });
    EXPECT_EQ(g_cabinet.live.filters[0], DefaultFilters(DocumentType::Normal));
}

TEST_F(Cabinets, TwoCabinetsAreSwitchedWithoutLoss) {
    g_fullPathFileList = 0;
    g_cabinet.live.fileList = {"/first"};
    g_cabinet.Commit();
    SendCommand(Cmd::FileList);
    const auto arrange = [&](const std::string& name, const QRect& place, int row) {
        Open(name, Repeat("line\r\n", 9));
        ActiveTextView()->Frame().showNormal();
        ActiveTextView()->Frame().setGeometry(place);
        ActiveTextView()->GotoLine(row, 2);
    };
    const auto expectArranged = [&](const QString& title, const QRect& place, int row) {
        ASSERT_NE(ActiveTextView(), nullptr);
        EXPECT_EQ(ActiveTextView()->GetDocument().Title(), title);
        EXPECT_EQ(ActiveTextView()->Frame().geometry(), place);
        // Each line is 6 bytes with its CR LF and rows count from 0, so row 3, column 2 is offset
        // 6 * 3 + 2 = 20.
        EXPECT_EQ(ActiveEditWindow()->CaretOffset(), 6 * row + 2);
    };
    Open("a.txt", "");
    arrange("b.txt", {10, 20, 300, 250}, 3);

    NewCabinet("second", "C++");
    SendCommand(Cmd::NewCabinet);
    EXPECT_TRUE(MainFrame().windowTitle().startsWith("Qiv Varno : second.cab"));
    EXPECT_EQ(OpenTitles().size(), 1);
    EXPECT_EQ(ListedFiles(), QStringList{});
    arrange("c.txt", {40, 30, 350, 260}, 5);

    // Going back restores the documents in their order, the frame and the caret along with the
    // settings. The columns tell the cabinets apart: 80 here, 128 in second.cab.
    ChangeTo("varno.cab");
    EXPECT_THAT(OpenTitles(), ElementsAre("a.txt", "b.txt"));
    EXPECT_EQ(g_cabinet.live.form.columns, 80);
    EXPECT_EQ(ListedFiles(), QStringList{"first"});
    expectArranged("b.txt", {10, 20, 300, 250}, 3);

    ChangeTo("second.cab");
    EXPECT_THAT(OpenTitles(), ElementsAre("c.txt"));
    EXPECT_EQ(g_cabinet.live.form.columns, 128);
    expectArranged("c.txt", {40, 30, 350, 260}, 5);
}

TEST_F(Cabinets, CancelOrAFailureLeavesTheOldCabinetAndItsText) {
    NewCabinet("copy", "Copy the active cabinet");
    SendCommand(Cmd::NewCabinet);
    Open("a.txt", "");
    Type("unsaved");
    const QString prompt = "Save changes to a.txt?";

    ExpectFileDialog("varno.cab");
    ExpectMessage(prompt, QMessageBox::Cancel);
    SendCommand(Cmd::ChangeCabinet);

    NewCabinet("third", "C");
    ExpectMessage(prompt, QMessageBox::Cancel);
    SendCommand(Cmd::NewCabinet);
    EXPECT_FALSE(FileExists(Home().Path("third.cab")));

    // The one command below walks through this whole queue: cancelling the replacement brings the
    // dialog back, the second name gets past the prompt but fails as a path, and the dialog
    // returns with that name completed to missing/third.cab.
    NewCabinet("varno", "C");
    ExpectMessage("Same name cabinet already exists.\nReplace existing cabinet？",
                  QMessageBox::Cancel);
    NewCabinet("missing/third", "C");
    ExpectMessage(prompt, QMessageBox::No);
    ExpectMessage("Invalid path name");
    ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(Field<QLineEdit>(dialog, "Cabinet Name:").text(), "missing/third.cab");
    });
    SendCommand(Cmd::NewCabinet);

    EXPECT_EQ(g_cabinetPath, Home().Path("copy.cab"));
    EXPECT_EQ(g_cabinet.live.form.documentType, DocumentType::Normal);
    // Answering No did not throw the text away, because no new cabinet came into being.
    EXPECT_EQ(ActiveText(), "unsaved");
}

TEST_F(Cabinets, TheSheetsAndFontsAreReplayedWithoutTheirDialogs) {
    SendCommand(Cmd::RecordOperations);
    Through(Cmd::Cabinet, [](QDialog& sheet) { Fill(sheet, "Tab Stops:", "7"); });
    Through(Cmd::Fonts, [](QDialog& dialog) { Fill(dialog, "Script:", "Japanese"); });
    // Tab positions are typed counting from 1 and kept counting from 0: 3,9 becomes 2 and 8.
    Through(Cmd::CommonSettings, [](QDialog& sheet) { Fill(sheet, "Tab Position:", "3,9"); });
    SendCommand(Cmd::RecordOperations);
    EXPECT_TRUE(LeadBytesInForce());
    const CabinetSettings recorded = g_cabinet.live;

    // Emptied so that only the playback can bring the recorded values back.
    g_cabinet = {};
    g_tabStops = {};
    SendCommand(Cmd::PlayOperations);
    EXPECT_EQ(g_cabinet.live, recorded);
    EXPECT_THAT(g_tabStops, ElementsAre(2, 8));
}

TEST_F(Cabinets, ABadBlockChangesNothingAndThePlaybackGoesOn) {
    const CabinetSettings before = g_cabinet.live;
    for (const Cmd id : {Cmd::ChangeCabinet, Cmd::NewCabinet, Cmd::CabinetForm, Cmd::CabinetColors,
                         Cmd::Fonts, Cmd::CommonOptions}) {
        // Three zeros, 12 bytes, are refused with one beep for each of the six commands. The "!"
        // recorded behind the block is still typed, hence the six of them below.
        PlayFrameCommand(id, Le32({0, 0, 0}));
        EXPECT_EQ(Beeps(), 1) << static_cast<int>(id);
    }
    EXPECT_EQ(g_cabinet.live, before);
    EXPECT_EQ(g_cabinetSave, 1);
    EXPECT_EQ(ActiveText(), "!!!!!!");

    // Ten values of 5 make a block that is accepted; as the text colour, 5 comes out as kRed.
    PlayFrameCommand(Cmd::CabinetColors, Repeat(Le32({5}), 10));
    EXPECT_EQ(g_cabinet.saved.form.textColor, kRed);
    EXPECT_EQ(ActiveText(), "!!!!!!!");
}

TEST_F(Cabinets, AnEmptyFileListLeadsToItsPageOnce) {
    ExpectDialog([](QDialog& sheet) { EXPECT_EQ(Items(sheet, "File List"), QStringList{}); });
    SendCommand(Cmd::FileList);
    // No second dialog is expected: the sheet comes up for the first opening, and this one reuses
    // the window.
    SendCommand(Cmd::FileList);
    EXPECT_EQ(g_fileListTemplate->Documents().size(), 1);
    for (const Cmd id : {Cmd::FileSave, Cmd::FileSaveAs, Cmd::NewWindow})
        EXPECT_FALSE(QueryCommand(id).enabled) << static_cast<int>(id);
    ChooseFromMenu(Cmd::FileClose);
    EXPECT_TRUE(g_fileListTemplate->Documents().empty());
}

TEST_F(Cabinets, TheFileListSortsByWhatItShowsAndOpensEachOwnPath) {
    // By full path the order is 1/b.txt, 2/b.txt, 3/A.txt; by name alone A.txt moves to the top.
    g_cabinet.live.fileList = {Home().Write("1/b.txt", ""), Home().Write("3/A.txt", ""),
                               Home().Write("2/b.txt", "")};
    SendCommand(Cmd::FileList);
    EXPECT_TRUE(ListedFiles().at(2).endsWith("/3/A.txt"));
    // The column is as wide as "PathItemLength" letters, or as the window when that is wider.
    const int letters = 65 * FileList().fontMetrics().horizontalAdvance('A');
    EXPECT_GE(FileList().columnWidth(0), std::max(letters, FileList().viewport()->width()));
    Through(Cmd::CommonSettings, [](QDialog& sheet) {
        ShowPage(sheet, "View");
        Click(sheet, "Cabinet File List Window With Full Path");
    });
    EXPECT_THAT(ListedFiles(), ElementsAre("A.txt", "b.txt", "b.txt"));

    FileList().selectAll();
    Press(Qt::Key_Return);
    // Two rows read b.txt, so this holds only if a row opens its own path and not one looked up by
    // its text.
    for (const std::string& path : g_cabinet.live.fileList)
        EXPECT_NE(g_textTemplate->FindDocument(path), nullptr) << path;
}

}  // namespace
