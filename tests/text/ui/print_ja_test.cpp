/*
 * Prints a Shift JIS text with wide and half-width characters to a PDF file and checks that its
 * columns line up.
 */
#include <QGroupBox>

#include "support/window/editor_test.h"
#include "support/window/pdf.h"
#include "text/model/print_layout.h"

namespace {

using JapanesePrinting = EditorTest;

TEST_F(JapanesePrinting, EveryCharacterStandsOnItsCells) {
    ExpectDialog([](QDialog& setup) {
        Fill(setup, "プリンタ(P):", "PDF ファイル");
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    // A, B and C all belong at cell 12: four wide characters take 8 cells, two half-width ones 2
    // and the spaces 2, while ten digits and two spaces also make 12.
    Open("memo.txt", Sjis("日本語のｶﾅ  A\r\n0123456789  B\r\n\t\t\tC"));
    g_printLayout.columnSpacing = 5;
    ExpectDialog([](QDialog& dialog) {
        // Qt has no Japanese for the choice of two-sided printing.
        EXPECT_EQ(dialog.findChild<QGroupBox*>("duplex")->title(), "両面印刷");
        dialog.accept();
    });
    ChooseFromMenu(Cmd::Print);

    const std::string pdf = Home().Path("memo.pdf");
    EXPECT_TRUE(PdfPages(pdf).join("").remove(' ').contains("00001日本語のｶﾅA"));
    EXPECT_NEAR(LeftEdgeInPdf(pdf, "A"), LeftEdgeInPdf(pdf, "C"), 0.1);
    EXPECT_NEAR(LeftEdgeInPdf(pdf, "B"), LeftEdgeInPdf(pdf, "C"), 0.1);
}

}  // namespace
