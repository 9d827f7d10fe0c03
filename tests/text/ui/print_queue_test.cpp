#include <QAbstractButton>
#include <QComboBox>
#include <QPrintDialog>

#include "support/window/editor_test.h"
#include "support/window/pdf.h"
#include "support/window/print_server.h"

namespace {

// Jobs that go through a real print queue.
class PrintQueue : public EditorTest {
protected:
    void SetUp() override {
        if (!server_.Missing().empty()) GTEST_SKIP() << server_.Missing();
        Start();
    }
    void ExpectPrintDialog() {
        ExpectDialog([](QDialog& dialog) { dynamic_cast<QPrintDialog&>(dialog).accept(); });
    }

    PrintServer server_;
};

TEST_F(PrintQueue, ARefusedJobIsReportedAndAStoppedQueueKeepsIt) {
    Open("notes.txt", "one\r\ntwo");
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

// Whether or not the user looks at the paper in the printer's properties.
TEST_F(PrintQueue, ThePaperOfPrintSetupGoesWithTheJob) {
    ExpectDialog([](QDialog& setup) {
        Fill(setup, "Printer:", PrintServer::kQueue);
        Fill(setup, "Paper Size:", "US Letter");
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    Open("notes.txt", "one");
    ExpectPrintDialog();
    ChooseFromMenu(Cmd::Print);
    ExpectDialog([](QDialog& dialog) {
        dialog.findChild<QAbstractButton*>("properties")->click();
        dialog.accept();
    });
    ExpectDialog([](QDialog& properties) {
        EXPECT_EQ(properties.findChild<QComboBox*>("pageSizeCombo")->currentText(), "US Letter");
        properties.accept();
    });
    ChooseFromMenu(Cmd::Print);

    const QStringList documents = server_.Documents();
    ASSERT_EQ(documents.size(), 2);
    for (const QString& document : documents) {
        EXPECT_EQ(PdfPageSize(document.toStdString()), "612 x 792 pts (letter)");
    }
}

}  // namespace
