/*
 * Prints documents to PDF files without a queue and reads the text of the pages back. SetUp first
 * chooses the PDF printer and A4 in Print Setup, so that page counts do not depend on the machine.
 * The layout is global state in g_printLayout, which tests set directly or through the layout
 * dialog before they print. The file gets the document's name and folder, so the tests look there
 * for the result, or check that a failed job left nothing.
 */
#include <unistd.h>

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>

#include <filesystem>

#include "base/files.h"
#include "base/range.h"
#include "res/strings.h"
#include "support/window/editor_test.h"
#include "support/window/pdf.h"
#include "text/model/print_layout.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

std::string NumberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line" + std::to_string(i) + "\r\n";
    return text;
}

// Visible choices of the print range.
QStringList RangeChoices(const QDialog& dialog) {
    const auto& range = *dialog.findChild<QWidget*>("gbPrintRange");
    QStringList choices;
    for (const QRadioButton* choice : range.findChildren<QRadioButton*>()) {
        // Visibility is judged relative to the group, so the answer does not depend on the dialog
        // itself being on the screen.
        if (choice->isVisibleTo(&range) && choice->isEnabled()) choices << choice->text();
    }
    return choices;
}

class Printing : public EditorTest {
protected:
    // The machine may have real printers, and any default paper.
    void SetUp() override {
        Start();
        ExpectDialog([](QDialog& setup) {
            Fill(setup, "Printer:", "PDF File");
            Fill(setup, "Paper Size:", "A4");
            Click(setup, "OK");
        });
        ChooseFromMenu(Cmd::PrintSetup);
    }
    void ExpectPrintDialog() {
        ExpectDialog([](QDialog& dialog) { dynamic_cast<QPrintDialog&>(dialog).accept(); });
    }
    void Print() {
        ExpectPrintDialog();
        ChooseFromMenu(Cmd::Print);
    }
};

TEST_F(Printing, TheWholeTextGetsItsHeaderFooterAndLineNumbers) {
    Open("notes.txt", NumberedLines(150));
    Print();
    const QStringList pages = PdfPages(Home().Path("notes.pdf"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0].toStdString(),
                testing::MatchesRegex("FileName = notes.txt ../../.. ..:..:.. [AP]M "
                                      "00001 line1 00002 line2 .* - 1 -"));
    EXPECT_TRUE(pages[2].endsWith("00150 line150 - 3 -"));
    // The back-reference ties each number to its own line, as in "00042 line42", so a number
    // beside the wrong line is not counted.
    EXPECT_EQ(pages.join(' ').count(QRegularExpression(R"(\b0+([1-9]\d*) line\1\b)")), 150);
}

TEST_F(Printing, ASelectionIsPrintedByWholeRows) {
    Open("notes.txt", NumberedLines(9));
    // Whether a line break counts as one character or two, line3 begins at 12 or 14 and line4 at
    // 18 or 21. The selection thus starts inside line3 and reaches into line4, and both are
    // printed whole.
    ActiveEditWindow()->SelectRange(16, 23);
    g_printLayout.header.enabled = 0;
    ExpectDialog([](QDialog& dialog) {
        // The whole text or the selection, and no range of pages.
        EXPECT_EQ(RangeChoices(dialog), QStringList({"Print all", "Selection"}));
        dialog.accept();
    });
    ChooseFromMenu(Cmd::Print);
    EXPECT_EQ(PdfPages(Home().Path("notes.pdf")), QStringList{"00001 line3 00002 line4 - 1 -"});
}

TEST_F(Printing, ARecordedLayoutAndPrintNeedNoDialogAndSpareAnEarlierFile) {
    Open("notes.txt", "one\r\ntwo");
    g_operationRecorder.StartRecording();
    ExpectDialog([](QDialog& dialog) {
        Fill(dialog, "Header:", "&F");
        Fill(dialog, "Footer:", "p&p");
        Fill(dialog, "Initial Page Number:", "7");
        Fill(dialog, "Initial Line Number:", "40");
        Click(dialog, "OK");
    });
    ChooseFromMenu(Cmd::PageLayout);
    Print();
    g_operationRecorder.StopRecording();

    // Clears the layout and puts a file where the first print went, so the replay has to bring
    // back the recorded settings and choose another name.
    g_printLayout = {};
    Home().Write("notes.pdf", "precious");
    g_operationRecorder.Play();
    EXPECT_EQ(PdfPages(Home().Path("notes-2.pdf")),
              QStringList{"notes.txt 00040 one 00041 two p7"});
    EXPECT_EQ(Home().Read("notes.pdf"), "precious");
}

TEST_F(Printing, TheInitialLineNumberStaysWithinWhatIsKept) {
    Open("notes.txt", "one");
    ExpectDialog([this](QDialog& dialog) {
        Fill(dialog, "Initial Line Number:", "65536");
        // The message comes while the layout dialog is open, so it is announced inside the
        // handler. The dialog stays open for a second try with the largest value allowed.
        ExpectMessage("Please enter an integer between 0 and 65535.");
        Click(dialog, "OK");
        Fill(dialog, "Initial Line Number:", "65535");
        Click(dialog, "OK");
    });
    ChooseFromMenu(Cmd::PageLayout);
    EXPECT_EQ(g_printLayout.initialLineNumber, 65'535);
}

TEST_F(Printing, ALayoutWithoutRoomIsReported) {
    Open("notes.txt", "text");
    // The extreme margin and font height leave no room for text, which printing and the preview
    // each have to report.
    g_printLayout.leftMargin = kAnyValue.max;
    g_printLayout.font.height = kAnyValue.min;
    ExpectPrintDialog();
    ExpectMessage("Too small paper size or too large margins");
    ChooseFromMenu(Cmd::Print);
    ExpectMessage("Too small paper size or too large margins");
    ChooseFromMenu(Cmd::PrintPreview);
    EXPECT_FALSE(FileExists(Home().Path("notes.pdf")));
}

TEST_F(Printing, AFileThatCannotBeFinishedIsReportedAndNotLeft) {
    Open("notes.txt", NumberedLines(150));
    // Stays in force until the end of the test and stops the file from growing to the size that
    // 150 lines need.
    const FileSizeLimit limit(2000);
    ExpectPrintDialog();
    ExpectMessage("Could not start print job.");
    ChooseFromMenu(Cmd::Print);
    EXPECT_FALSE(FileExists(Home().Path("notes.pdf")));
}

void PressPrintButton(QDialog& preview) {
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == "Print") return action->trigger();
    }
    FAIL() << "the preview has no Print button";
}

TEST_F(Printing, ThePreviewsPrintButtonMakesAJobOfItsOwnLikeFilePrint) {
    Open("notes.txt", NumberedLines(150));
    ActiveEditWindow()->SelectRange(0, 6);
    g_printLayout.header.text = "&t";
    const QTime opened = QTime::currentTime();
    ExpectDialog([](QDialog& preview) {
        // Waits over two seconds, so the time in the header tells whether it was taken for this
        // job or when the preview opened.
        QTest::qWait(2100);
        PressPrintButton(preview);
    });
    ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(RangeChoices(dialog), QStringList({"Print all", "Selection"}));
        // The dialog would otherwise print the selection, and the test wants all three pages.
        dialog.findChild<QRadioButton*>("printAll")->click();
        dialog.accept();
    });
    ChooseFromMenu(Cmd::PrintPreview);

    const QStringList pages = PdfPages(Home().Path("notes.pdf"));
    ASSERT_EQ(pages.size(), 3);
    const QTime stamped = QTime::fromString(pages[0].section(' ', 0, 1), "hh:mm:ss AP");
    ASSERT_TRUE(stamped.isValid()) << pages[0].toStdString();
    constexpr int kDay = 24 * 60 * 60;
    // Adding a day allows for midnight: from 23:59:59 to 00:00:01 secsTo gives -86398, which
    // becomes 2.
    EXPECT_GE((opened.secsTo(stamped) + kDay) % kDay, 2);
}

TEST_F(Printing, NoPagesGoThroughALinkOfAnotherUsersInASharedFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link another owner";
    const std::string victim = Home().Write("victim", "mine");
    // Writable by everyone and with the sticky bit, as /tmp usually is. The lchown below changes
    // the owner of the link itself, not of the file it points to.
    std::filesystem::permissions(Home().Path(), std::filesystem::perms{01777});
    std::filesystem::create_symlink(victim, Home().Path("notes.pdf"));
    ASSERT_EQ(lchown(Home().Path("notes.pdf").c_str(), 65533, 65533), 0);
    Open("notes.txt", "text");
    ExpectPrintDialog();
    ExpectMessage(Tr(Str::LinkNotFollowed).arg(FromPath(Home().Path("notes.pdf"))));
    ChooseFromMenu(Cmd::Print);
    EXPECT_EQ(Home().Read("victim"), "mine");
}

TEST_F(Printing, ThePreviewFollowsThePaper) {
    Open("notes.txt", NumberedLines(150));
    ExpectDialog([](QDialog& dialog) {
        auto& pages = *dialog.findChild<QPrintPreviewWidget*>();
        EXPECT_EQ(pages.pageCount(), 3);
        pages.setLandscapeOrientation();
        // A sheet on its side holds fewer rows, so the same 150 lines need one page more.
        EXPECT_EQ(pages.pageCount(), 4);
    });
    ChooseFromMenu(Cmd::PrintPreview);
    EXPECT_FALSE(FileExists(Home().Path("notes.pdf")));

    Open("data.bin", "\1", {.mode = DocMode::Binary});
    EXPECT_FALSE(QueryCommand(Cmd::Print).enabled || QueryCommand(Cmd::PrintPreview).enabled);
}

}  // namespace
