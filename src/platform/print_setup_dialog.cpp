/*
 * Offers the printers, with a PDF file as the last choice, and the papers of whichever is
 * selected. The constructor reads the current setup from the printer, ListPapers() refills the
 * paper box whenever another target is picked, and OnOK() alone writes to the printer. The entries
 * of the paper box and of `papers_` run in the same order, so one index serves both.
 */
#include "platform/print_setup_dialog.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "base/command_ids.h"
#include "platform/papers.h"
#include "platform/qt_text.h"

namespace {

// Offered for the PDF file, and for a queue that reports no papers.
constexpr QPageSize::PageSizeId kPdfPapers[] = {
    QPageSize::A3,    QPageSize::A4,     QPageSize::A5,    QPageSize::JisB4,
    QPageSize::JisB5, QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid,
};

}  // namespace

PrintSetupDialog::PrintSetupDialog(QPrinter& printer)
    : Dialog(Tr("Print Setup", "プリンタの設定"), HelpContext(Cmd::PrintSetup)),
      printer_(printer),
      printerNames_(QPrinterInfo::availablePrinterNames()) {
    const auto known = printerNames_.indexOf(printer.printerName());
    // A printer whose name is not among the queues also counts as the PDF file. With two queues, 0
    // and 1 stand for them and 2 for the file.
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat || known < 0;
    printerIndex_ = static_cast<int>(toPdf ? printerNames_.size() : known);
    landscape_ = printer.pageLayout().orientation() == QPageLayout::Landscape;

    Form form = Fields();
    const QStringList targets = printerNames_ + QStringList{Tr("PDF File", "PDF ファイル")};
    QComboBox* printerBox = form.Choice(Tr("&Printer:", "プリンタ(&P):"), targets, printerIndex_);
    paperBox_ = form.Choice(Tr("Paper Si&ze:", "用紙サイズ(&Z):"), {}, paperIndex_);
    form.Group(Tr("Orientation", "印刷の向き"))
        .Radios({Tr("P&ortrait", "縦(&O)"), Tr("L&andscape", "横(&A)")}, landscape_,
                Qt::Horizontal);

    // The signal is not connected yet, so the first list is filled by hand.
    ListPapers(printerIndex_);
    connect(printerBox, &QComboBox::currentIndexChanged, this, &PrintSetupDialog::ListPapers);
}

void PrintSetupDialog::ListPapers(int printerIndex) {
    // Must be read before the list is cleared. On the first call the box is empty and its index is
    // -1, so the printer's own paper is taken; later it is the paper selected for the previous
    // target.
    const QPageSize chosen =
        papers_.value(paperBox_->currentIndex(), printer_.pageLayout().pageSize());
    papers_.clear();
    if (printerIndex < printerNames_.size()) {
        papers_ = DistinctPapers(
            QPrinterInfo::printerInfo(printerNames_[printerIndex]).supportedPageSizes());
    }
    if (papers_.isEmpty()) {
        for (const auto id : kPdfPapers) papers_.append(QPageSize(id));
    }
    const auto isChosen = [&](const QPageSize& paper) { return paper.isEquivalentTo(chosen); };
    // The selected paper survives a change of printer even where the new one does not list it.
    // This also ensures that the search below finds an entry.
    if (std::ranges::none_of(papers_, isChosen)) papers_.append(chosen);

    paperBox_->clear();
    for (const QPageSize& paper : papers_) paperBox_->addItem(PaperName(paper));
    paperBox_->setCurrentIndex(
        static_cast<int>(std::ranges::find_if(papers_, isChosen) - papers_.begin()));
}

bool PrintSetupDialog::OnOK() {
    if (printerIndex_ < printerNames_.size()) {
        // A file name left over from PDF output would send the job to that file instead of the
        // queue.
        printer_.setOutputFileName({});
        printer_.setPrinterName(printerNames_[printerIndex_]);
    } else {
        printer_.setOutputFormat(QPrinter::PdfFormat);
    }
    // Paper and orientation come after the printer, and the margins last, as the printable area
    // depends on all of them.
    printer_.setPageSize(papers_[paperIndex_]);
    printer_.setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    UsePrintableArea(printer_);
    return true;
}
