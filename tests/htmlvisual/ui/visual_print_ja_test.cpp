/*
 * Prints numbered paragraphs to PDF files and reads the page text back with PdfPages, so a lost,
 * repeated or misplaced paragraph shows up by its number. The first test drives HtwPrintJob
 * directly with its own QPrinter, while the other two go through Print Setup and then the print
 * preview. A handler for a dialog is registered with ExpectDialog before the menu command that
 * opens it, because the handler has to act while that command is still running.
 */
#include <QAction>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <algorithm>
#include <stdexcept>

#include "htmlvisual/model/editor.h"
#include "htmlvisual/ui/document.h"
#include "htmlvisual/ui/print_job.h"
#include "support/window/editor_test.h"
#include "support/window/pdf.h"

namespace {

using VisualPrinting = EditorTest;

struct Paper {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};

// The pages of the document are laid out again on the sheet: none runs off it, and none is skipped.
TEST_F(VisualPrinting, EveryParagraphIsPrintedOnAnyPaper) {
    constexpr int kParagraphs = 120;
    CHtwDoc document(*g_htmlTemplate, TextCode::Auto);
    HtwEditor editor(document.Model(), FreeCursor::Off);
    for (int i = 1; i <= kParagraphs; ++i) {
        ASSERT_FALSE(editor.InsertText("paragraph" + std::to_string(i) + "\r\n").refused);
    }
    for (const Paper paper :
         {Paper{QPageSize::A4, QPageLayout::Portrait}, Paper{QPageSize::A4, QPageLayout::Landscape},
          Paper{QPageSize::Letter, QPageLayout::Portrait},
          Paper{QPageSize::A5, QPageLayout::Landscape}}) {
        SCOPED_TRACE(QPageSize(paper.size).name().toStdString() + " " +
                     std::to_string(paper.orientation));
        // Every round writes to the same path, so the file has to be read back before the next
        // paper replaces it.
        const std::string pdf = Home().Path("pages.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPageSize(QPageSize(paper.size));
        printer.setPageOrientation(paper.orientation);
        HtwPrintJob job(document);
        // The printer must have its size and orientation by now, since the division into sheets
        // depends on both.
        const std::optional<int> sheets = job.Paginate(printer);
        ASSERT_TRUE(sheets);
        {
            // The painter's scope ends before the file is read: a PDF is complete only once
            // painting on its printer has ended.
            QPainter painter(&printer);
            for (int sheet = 0; sheet < *sheets; ++sheet) {
                // Starting to paint already opens the first page. A newPage() before sheet 0 would
                // leave a blank page in front, and the page count would be one more than *sheets.
                if (sheet > 0) printer.newPage();
                job.PrintPage(painter, sheet);
            }
        }
        const QStringList pages = PdfPages(pdf);
        ASSERT_EQ(pages.size(), *sheets);
        QList<int> printed;
        for (const QString& page : pages) {
            for (const auto& match : QRegularExpression(R"(paragraph(\d+))").globalMatch(page)) {
                printed << match.captured(1).toInt();
            }
        }
        // Collected as a list rather than tested one by one, so that a failure names all the lost
        // numbers at once.
        QList<int> missing;
        for (int i = 1; i <= kParagraphs; ++i) {
            if (!printed.contains(i)) missing << i;
        }
        EXPECT_EQ(missing, QList<int>{});
        EXPECT_TRUE(std::ranges::is_sorted(printed));
        // A sorted list may still hold a number twice, as in 1, 1, 2. With nothing missing, a
        // total of exactly 120 rules that out.
        EXPECT_EQ(printed.size(), kParagraphs);
        // With a single page the test would say nothing about page breaks.
        EXPECT_GT(pages.size(), 1);
    }
}

// Finds a button by its text as Qt translates it for the preview, so the caller can give the
// English word in a Japanese program. A missing button throws, as there is no action to refer to.
QAction& PreviewButton(const QDialog& preview, const char* english) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", english);
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == text) return *action;
    }
    throw std::runtime_error(std::string("the preview has no button ") + english);
}

// The paper prints to its edges, so a printed page holds the lines that the screen's page does.
TEST_F(VisualPrinting, PrintedPagesBreakWhereTheScreensPagesDo) {
    ExpectDialog([](QDialog& setup) {
        Fill(setup, "プリンタ(P):", "PDF ファイル");
        Fill(setup, "用紙サイズ(Z):", "A4");
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    std::string body;
    for (int i = 1; i <= 200; ++i) body += "paragraph" + std::to_string(i) + "\r\n";
    auto& document =
        dynamic_cast<CHtwDoc&>(Open("a.html", "<BODY>\r\n" + body, {.mode = DocMode::HtmlVisual}));
    // Triggering Print opens the second dialog from inside the first handler, so the preview's
    // handler is registered first and the print dialog's after it.
    ExpectDialog([](QDialog& preview) { PreviewButton(preview, "Print").trigger(); });
    ExpectDialog([](QDialog& dialog) { dialog.accept(); });
    ChooseFromMenu(Cmd::PrintPreview);

    const HtwLayout& screen = document.Model().Layout();
    const QStringList pages = PdfPages(Home().Path("a.pdf"));
    ASSERT_EQ(pages.size(), screen.PrintedPageCount());
    for (int page = 0; page < pages.size(); ++page) {
        // Each paragraph is one line.
        const QString first = "paragraph" + QString::number(screen.GetPageStart(page) + 1);
        EXPECT_TRUE(pages[page].startsWith(first + ' ')) << pages[page].left(40).toStdString();
    }
}

// The preview's Print asks as Print would, for a range of sheets, on the paper of Print Setup.
TEST_F(VisualPrinting, ThePreviewPrintsTheChosenSheetsOnThePaperOfPrintSetup) {
    ExpectDialog([](QDialog& setup) {
        Fill(setup, "プリンタ(P):", "PDF ファイル");
        Fill(setup, "用紙サイズ(Z):", QPageSize(QPageSize::Letter).name());
        Click(setup, "OK");
    });
    ChooseFromMenu(Cmd::PrintSetup);
    std::string body;
    for (int i = 1; i <= 120; ++i) body += "paragraph" + std::to_string(i) + "\r\n";
    Open("a.html", "<BODY>\r\n" + body, {.mode = DocMode::HtmlVisual});

    ExpectDialog([](QDialog& preview) { PreviewButton(preview, "Print").trigger(); });
    ExpectDialog([](QDialog& dialog) {
        auto& printDialog = dynamic_cast<QPrintDialog&>(dialog);
        EXPECT_EQ(printDialog.maxPage(), 3);
        // isVisibleTo() asks whether the field would show along with the dialog, so the answer
        // does not depend on the dialog being on screen yet.
        EXPECT_FALSE(dialog.findChild<QWidget*>("pagesLineEdit")->isVisibleTo(&dialog));
        dialog.findChild<QRadioButton*>("printRange")->click();
        // From 2 to 2 leaves one sheet of the three, and neither the first nor the last.
        dialog.findChild<QSpinBox*>("from")->setValue(2);
        dialog.findChild<QSpinBox*>("to")->setValue(2);
        dialog.accept();
    });
    ChooseFromMenu(Cmd::PrintPreview);

    const std::string pdf = Home().Path("a.pdf");
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith("paragraph")) << pages[0].toStdString();
    // Paragraph 1 stands on the first sheet, so its absence shows that another one was printed.
    // The word boundaries keep "paragraph10" from counting as it.
    EXPECT_FALSE(pages[0].contains(QRegularExpression(R"(\bparagraph1\b)")));
    // Letter is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792.
    EXPECT_EQ(PdfPageSize(pdf), "612 x 792 pts (letter)");
}

}  // namespace
