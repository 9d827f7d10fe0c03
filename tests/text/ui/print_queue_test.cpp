/*
 * Sends jobs through a CUPS queue and reads the PDFs it received, to check which paper,
 * orientation and margins reach the printer. Print Setup, the print dialog, the printer's
 * properties and the preview's page setup have to agree on the page, so a choice made in one is
 * followed through the others to the printed sheet. The handlers answer dialogs in the order they
 * were announced, including a dialog opened from another's handler, and are therefore set up
 * before the command.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QRadioButton>

#include "support/window/editor_test.h"
#include "support/window/pdf.h"
#include "support/window/print_server.h"

namespace {

// Takes the name from Qt, so the checks hold whatever Qt calls this paper.
const QString kLetter = QPageSize(QPageSize::Letter).name();
constexpr const char* kA4Sheet = "595 x 842 pts (A4)";
constexpr const char* kLetterSheet = "612 x 792 pts (letter)";
constexpr const char* kLetterAcross = "792 x 612 pts (letter)";

// Jobs that go through a real print queue.
class PrintQueue : public EditorTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the editor is not started and the test body does not
        // run.
        if (!server_.Missing().empty()) GTEST_SKIP() << server_.Missing();
        Start();
    }
    void ExpectPrintDialog() {
        // The cast to a reference throws if the dialog is of another kind, so this also checks
        // that the print dialog came.
        ExpectDialog([](QDialog& dialog) { dynamic_cast<QPrintDialog&>(dialog).accept(); });
    }
    // As the queue's administrator sets it.
    void SetQueueDefault(const QString& option) const {
        server_.Run("lpadmin", {"-p", PrintServer::kQueue, "-o", option});
    }
    // The sheets of the jobs that the queue took, oldest first.
    QStringList Sheets() const {
        QStringList sheets;
        for (const QString& document : server_.Documents())
            sheets << PdfPageSize(document.toStdString());
        return sheets;
    }

    PrintServer server_;
};

// What Qt's printer properties and page setup show of the page.
struct ShownPage {
    QString paper;
    bool landscape = false;
    QList<double> margins;  // left, top, right, bottom
    bool operator==(const ShownPage&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show both pages when a
// comparison fails.
void PrintTo(const ShownPage& page, std::ostream* out) {
    *out << page.paper.toStdString() << (page.landscape ? " landscape" : " portrait");
    for (const double margin : page.margins) *out << ' ' << margin;
}

// Finds the widgets by Qt's object names, which the printer's properties and the page setup share.
// The margins are read in the order that ShownPage gives.
ShownPage PageShownIn(const QDialog& dialog) {
    ShownPage page{dialog.findChild<QComboBox*>("pageSizeCombo")->currentText(),
                   dialog.findChild<QRadioButton*>("landscape")->isChecked(),
                   {}};
    for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
        page.margins << dialog.findChild<QDoubleSpinBox*>(name)->value();
    return page;
}

// The papers that the user can choose from.
QStringList Offered(const QComboBox& papers) {
    const auto* list = qobject_cast<const QListView*>(papers.view());
    QStringList offered;
    for (int index = 0; index < papers.count(); ++index) {
        // A hidden row is still included in count(), though the user cannot see it. Without a list
        // view to ask, every entry is taken as offered.
        if (list == nullptr || !list->isRowHidden(index)) offered << papers.itemText(index);
    }
    return offered;
}

void OpenProperties(QDialog& dialog) {
    dialog.findChild<QAbstractButton*>("properties")->click();
}

const QList<double> kNoMargins = {0, 0, 0, 0};

TEST_F(PrintQueue, ARefusedJobIsReportedAndAStoppedQueueKeepsIt) {
    Open("notes.txt", "one\r\ntwo");
    // A rejecting queue turns the job away, which the user must be told. A disabled queue that
    // accepts jobs takes this one and holds it, so no message is expected.
    server_.Run("cupsreject", {PrintServer::kQueue});
    ExpectPrintDialog();
    ExpectMessage("Could not start print job.");
    ChooseFromMenu(Cmd::Print);
    EXPECT_TRUE(server_.Documents().isEmpty());

    server_.Run("cupsaccept", {PrintServer::kQueue});
    server_.Run("cupsdisable", {PrintServer::kQueue});
    ExpectPrintDialog();
    ChooseFromMenu(Cmd::Print);
    EXPECT_EQ(server_.Documents().size(), 1);
}

TEST_F(PrintQueue, AJobTakesTheQueuesPaperAndOrientationUntilPrintSetupChoosesOthers) {
    SetQueueDefault("PageSize=Letter");
    // The 4 stands for landscape, as the check of Print Setup below confirms.
    SetQueueDefault("orientation-requested-default=4");
    Open("notes.txt", "one");
    ExpectDialog([](QDialog& setup) {
        EXPECT_EQ(Field<QComboBox>(setup, "Paper Size:").currentText(), kLetter);
        EXPECT_TRUE(Field<QRadioButton>(setup, "Landscape").isChecked());
    });
    ChooseFromMenu(Cmd::PrintSetup);
    ExpectDialog([](QDialog& dialog) {
        OpenProperties(dialog);
        dialog.accept();
    });
    ExpectDialog([](QDialog& properties) {
        EXPECT_EQ(PageShownIn(properties), (ShownPage{kLetter, true, kNoMargins}));
        properties.accept();
    });
    ChooseFromMenu(Cmd::Print);
    ExpectPrintDialog();
    ChooseFromMenu(Cmd::Print);

    ExpectDialog([](QDialog& setup) {
        Fill(setup, "Paper Size:", "A4");
        Click(setup, "Portrait");
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    ExpectPrintDialog();
    ChooseFromMenu(Cmd::Print);
    // The first job went by way of the properties, the second straight from the print dialog, and
    // both came out sideways on Letter. The third follows Print Setup's A4 and Portrait against
    // the queue's defaults.
    EXPECT_EQ(Sheets(), QStringList({kLetterAcross, kLetterAcross, kA4Sheet}));
}

// Whether or not the user looks at the paper in the printer's properties, and whatever they do
// there before Cancel.
TEST_F(PrintQueue, ThePaperOfPrintSetupGoesWithTheJob) {
    // Differs from the A4 chosen below, so a job that lost the choice would come out on Letter.
    SetQueueDefault("PageSize=Letter");
    ExpectDialog([](QDialog& setup) {
        Fill(setup, "Printer:", PrintServer::kQueue);
        Fill(setup, "Paper Size:", "A4");
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    Open("notes.txt", "one");
    ExpectPrintDialog();
    ChooseFromMenu(Cmd::Print);
    ExpectDialog([](QDialog& dialog) {
        OpenProperties(dialog);
        dialog.accept();
    });
    ExpectDialog([](QDialog& properties) {
        EXPECT_EQ(PageShownIn(properties), (ShownPage{"A4", false, kNoMargins}));
        // This choice is cancelled, so neither the job nor the next Print Setup may show it.
        Fill(properties, "Page size:", "Legal");
        properties.reject();
    });
    ChooseFromMenu(Cmd::Print);
    ExpectDialog([](QDialog& setup) {
        EXPECT_EQ(Field<QComboBox>(setup, "Paper Size:").currentText(), "A4");
    });
    ChooseFromMenu(Cmd::PrintSetup);

    // What OK took in the properties stays when they are opened again and cancelled.
    ExpectDialog([](QDialog& dialog) {
        // The first click meets the handler that accepts Letter, the second the one that cancels.
        OpenProperties(dialog);
        OpenProperties(dialog);
        dialog.accept();
    });
    ExpectDialog([](QDialog& properties) {
        Fill(properties, "Page size:", kLetter);
        properties.accept();
    });
    ExpectDialog([](QDialog& properties) {
        EXPECT_EQ(PageShownIn(properties).paper, kLetter);
        properties.reject();
    });
    ChooseFromMenu(Cmd::Print);
    EXPECT_EQ(Sheets(), QStringList({kA4Sheet, kA4Sheet, kLetterSheet}));
}

TEST_F(PrintQueue, APaperGoesByOneNameInEveryDialog) {
    SetQueueDefault("PageSize=Letter");
    Open("notes.txt", "one");
    ExpectDialog([](QDialog& setup) {
        const QStringList offered = Offered(Field<QComboBox>(setup, "Paper Size:"));
        EXPECT_EQ(offered.count(kLetter), 1);
        // These are other names for the same 8.5 by 11 inch sheet and would list it twice.
        EXPECT_FALSE(offered.contains("US Letter") || offered.contains("ANSI A"));
        Fill(setup, "Paper Size:", "A4");
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    // The preview's page setup, too, starts from the paper of Print Setup.
    ExpectDialog([](QDialog& preview) {
        for (QAction* action : preview.findChildren<QAction*>()) {
            // Leaves the handler, so the failure below is reached only when no action has this
            // text.
            if (action->text() == "Page setup") return action->trigger();
        }
        FAIL() << "the preview has no page setup";
    });
    ExpectDialog([](QDialog& pageSetup) {
        EXPECT_EQ(PageShownIn(pageSetup), (ShownPage{"A4", false, kNoMargins}));
        auto& papers = *pageSetup.findChild<QComboBox*>("pageSizeCombo");
        EXPECT_EQ(Offered(papers).count(kLetter), 1);
        // Replaces the A4 of Print Setup, both for the next Print Setup and for the job.
        Fill(pageSetup, "Page size:", kLetter);
        pageSetup.accept();
    });
    ChooseFromMenu(Cmd::PrintPreview);
    ExpectDialog([](QDialog& setup) {
        EXPECT_EQ(Field<QComboBox>(setup, "Paper Size:").currentText(), kLetter);
    });
    ChooseFromMenu(Cmd::PrintSetup);
    ExpectDialog([](QDialog& dialog) {
        OpenProperties(dialog);
        dialog.accept();
    });
    ExpectDialog([](QDialog& properties) {
        auto& papers = *properties.findChild<QComboBox*>("pageSizeCombo");
        EXPECT_EQ(papers.currentText(), kLetter);
        EXPECT_EQ(Offered(papers).count(kLetter), 1);
        properties.accept();
    });
    ChooseFromMenu(Cmd::Print);
    EXPECT_EQ(Sheets(), QStringList{kLetterSheet});
}

// The queue can print on the whole sheet, so the print layout's margins are measured from its
// edges.
TEST_F(PrintQueue, TheMarginsAreMeasuredFromWhatTheQueueCanPrintOn) {
    Open("notes.txt", "one");
    ExpectPrintDialog();
    ChooseFromMenu(Cmd::Print);
    ASSERT_EQ(Sheets(), QStringList{kA4Sheet});
    const std::string job = server_.Documents()[0].toStdString();
    constexpr double kPointsPerMm = 72 / 25.4;
    // The header stands in a band of 5/4 its height at the top, the body below the top margin.
    const QRectF header = WordInPdf(job, "FileName");
    // Centred in its band, the header has half of the spare quarter above it: one 12 points high
    // stands 1.5 points below the edge.
    EXPECT_NEAR(header.top(), header.height() / 8, 0.5);
    const QRectF body = WordInPdf(job, "00001");
    // 5 mm is about 14.2 points, and 10 mm about 28.3.
    EXPECT_NEAR(body.left(), 5 * kPointsPerMm, 0.5);
    EXPECT_NEAR(body.top(), 10 * kPointsPerMm, 1.0);
}

// A queue that cannot print near the edges of A4, and prints on Letter unless asked otherwise.
TEST_F(PrintQueue, AnotherQueueKeepsThePaperAndMeasuresItsOwnPrintableArea) {
    QFile original(PrintServer::kDriver);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The numbers are left, bottom, right and top in points, so the new area leaves out 4 points
    // at each side and 8 at the top and bottom.
    const QByteArray driver = original.readAll().replace(R"(*ImageableArea A4/A4: "0 0 595 842")",
                                                         R"(*ImageableArea A4/A4: "4 8 591 834")");
    const std::string narrowDriver = Home().Write("narrow.ppd", driver.toStdString());
    server_.Run("lpadmin", {"-p", "narrow", "-v", "cups-pdf:/", "-P", FromPath(narrowDriver), "-E",
                            "-o", "PageSize=Letter"});
    ExpectDialog([](QDialog& setup) {
        Fill(setup, "Paper Size:", "A4");
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    Open("notes.txt", "one");
    ExpectDialog([](QDialog& dialog) {
        auto& printers = *dialog.findChild<QComboBox*>("printers");
        // Changing the queue after Print Setup must not bring in the Letter paper of the new one.
        printers.setCurrentIndex(printers.findText("narrow"));
        dialog.accept();
    });
    ChooseFromMenu(Cmd::Print);
    ASSERT_EQ(Sheets(), QStringList{kA4Sheet});
    constexpr double kPointsPerMm = 72 / 25.4;
    // The margin starts where this queue can print, at 4 + 14.2 = 18.2 points from the sheet's
    // edge. Had the replacement in the driver found no match, the word would stand at 14.2 and
    // fail here.
    EXPECT_NEAR(LeftEdgeInPdf(server_.Documents()[0].toStdString(), "00001"), 4 + 5 * kPointsPerMm,
                0.5);
}

// Qt would offer a file in the home folder on a turn from the queue to a file.
TEST_F(PrintQueue, AFileInPlaceOfTheQueueIsOfferedBesideTheDocument) {
    Open("letters/notes.txt", "one");
    ExpectDialog([this](QDialog& dialog) {
        auto& printers = *dialog.findChild<QComboBox*>("printers");
        printers.setCurrentIndex(printers.findText("Print to File (PDF)"));
        // The document lies in a subfolder, so a name offered in the home folder would differ from
        // this one.
        EXPECT_EQ(dialog.findChild<QLineEdit*>("filename")->text(),
                  FromPath(Home().Path("letters/notes.pdf")));
        dialog.accept();
    });
    ChooseFromMenu(Cmd::Print);
    EXPECT_EQ(PdfPages(Home().Path("letters/notes.pdf")).size(), 1);
    EXPECT_TRUE(server_.Documents().isEmpty());
}

}  // namespace
