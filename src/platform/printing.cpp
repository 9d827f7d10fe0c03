#include "platform/printing.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "base/size_limit_signal.h"
#include "platform/document.h"
#include "platform/messages.h"
#include "platform/papers.h"
#include "platform/print_dialog_texts.h"
#include "platform/print_queue.h"
#include "platform/print_setup_dialog.h"
#include "platform/qt_text.h"
#include "platform/shown_dialogs.h"
#include "res/strings.h"
#include "res/strings_print.h"

namespace {

std::unique_ptr<QPrinter> g_printer;

// Qt starts every printer on A4 upright, whatever the queue would print on.
void TakeQueueDefaults(QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QPageSize paper = QPrinterInfo(printer).defaultPageSize();
        if (paper.isValid()) printer.setPageSize(paper);
        printer.setPageOrientation(QueueOrientation(printer.printerName()));
    }
    UsePrintableArea(printer);
}

// The default queue with its paper, until Print Setup or the dialogs of a job choose others.
QPrinter& Printer() {
    if (!g_printer) {
        g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A printer must not outlive the application, whose plug-in serves it.
        qAddPostRoutine([] { g_printer.reset(); });
        TakeQueueDefaults(*g_printer);
    }
    return *g_printer;
}

// Beside the document and named after it; `number` tells further files apart.
std::string PdfPath(const Document& document, int number = 1) {
    const std::string path =
        document.Path().empty() ? FullPath(ToPath(document.Title())) : document.Path();
    const std::string suffix = number == 1 ? ".pdf" : "-" + std::to_string(number) + ".pdf";
    return JoinPath(DirectoryOf(path), FileStem(path) + suffix);
}

// The printer, without what was chosen for the last job alone.
QPrinter& PrinterFor(const Document& document) {
    QPrinter& printer = Printer();
    printer.setDocName(document.Title());
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    printer.setPageOrder(QPrinter::FirstPageFirst);
    printer.setCopyCount(1);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(FromPath(PdfPath(document)));
    }
    return printer;
}

bool IsPreviewing(const QPrinter& printer) {
    return printer.paintEngine()->type() == QPaintEngine::Picture;
}

std::vector<int> ChosenPages(const QPrinter& printer, int pageCount) {
    const bool all = IsPreviewing(printer) || printer.printRange() != QPrinter::PageRange;
    std::vector<int> pages;
    for (int page = 0; page < std::max(pageCount, 1); ++page) {
        if (all || printer.pageRanges().contains(page + 1)) pages.push_back(page);
    }
    if (!IsPreviewing(printer) && printer.pageOrder() == QPrinter::LastPageFirst) {
        std::ranges::reverse(pages);
    }
    return pages;
}

bool DrawPages(QPrinter& printer, PrintJob& job, int pageCount) {
    const WaitCursor waitCursor;
    const std::vector<int> pages = ChosenPages(printer, pageCount);
    QPainter painter;
    if (pages.empty() || !painter.begin(&printer)) return false;
    for (const int page : pages) {
        if (page != pages.front() && !printer.newPage()) return false;
        painter.save();
        job.PrintPage(painter, page);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

// The printer would write over the chosen file bit by bit, so it is given a scratch file.
std::optional<FileError> DrawPagesToFile(QPrinter& printer, PrintJob& job, int pageCount) {
    const IgnoreSizeLimitSignal ignoreSignal;
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return FileError::CannotOpen;
    const QString target = printer.outputFileName();
    const QString draft = scratch.filePath("pages.pdf");
    printer.setOutputFileName(draft);
    const bool drawn = DrawPages(printer, job, pageCount);
    printer.setOutputFileName(target);

    const FileContent pdf = ReadFile(ToPath(draft), std::numeric_limits<int>::max());
    // The printer does not notice a full disk; the missing end mark tells.
    const bool complete = drawn && !pdf.error && pdf.bytes.ends_with("%%EOF\n");
    return complete ? ReplaceFile(ToPath(target), pdf.bytes) : FileError::Transfer;
}

void Run(QPrinter& printer, PrintJob& job) {
    const std::optional<int> pageCount = job.Paginate(printer);
    if (!pageCount) {
        // A preview that is given no page would go on showing those of the last paper.
        if (IsPreviewing(printer)) QPainter blankPage(&printer);
        return;
    }
    const bool previewing = IsPreviewing(printer);
    if (previewing || printer.outputFileName().isEmpty()) {
        // Qt gives no sign when a queue refuses the job, so the queue is asked before the job is
        // made.
        const bool taken = previewing || QueueTakesJobs(printer.printerName());
        if (!taken || !DrawPages(printer, job, *pageCount)) ShowMessage(Str::FailedToPrint);
        return;
    }
    const std::optional<FileError> error = DrawPagesToFile(printer, job, *pageCount);
    if (error == FileError::ForeignLink) {
        ShowFileMessage(Str::LinkNotFollowed, ToPath(printer.outputFileName()));
    } else if (error) {
        ShowMessage(Str::FailedToPrint);
    }
}

// The dialog leaves its "Pages from" choice enabled when there is no range of pages to choose.
// Its list of pages is never offered: Qt honours it neither for a PDF file, which gets every page,
// nor for a queue, for which it refuses any page but the first.
void HidePageRange(const QPrintDialog& dialog, bool fromTo) {
    const auto* range = dialog.findChild<QWidget*>("gbPrintRange");
    if (range == nullptr) return;
    std::vector<const char*> names = {"pagesRadioButton", "pagesLineEdit"};
    if (!fromTo) names.insert(names.end(), {"printRange", "from", "label_3", "to"});
    for (const char* name : names) {
        if (auto* field = range->findChild<QWidget*>(name)) field->hide();
    }
}

// Qt's choice of paper, in a printer's properties or in a page setup, starts on the queue's
// default paper. This chooses `paper` there when the dialog is first shown, and says whether it
// did so now.
bool ShowPaperAtFirst(QDialog& shown, const QPageSize& paper) {
    auto* papers = shown.findChild<QComboBox*>("pageSizeCombo");
    if (papers == nullptr || shown.property("paperShown").toBool()) return false;
    shown.setProperty("paperShown", true);
    ShowPapers(*papers, paper);
    return true;
}

// Qt offers a file in the home folder when the user turns from a queue to a file.
void OfferFileBesideDocument(const QPrintDialog& dialog, const Document& document) {
    auto* file = dialog.findChild<QLineEdit*>("filename");
    if (file != nullptr && dialog.printer()->outputFileName().isEmpty())
        file->setText(FromPath(PdfPath(document)));
}

// The preview's own print dialog would offer pages that the job does not know of, and stamp its
// pages with the time of the preview.
QAction* PrintButton(const QPrintPreviewDialog& dialog) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

}  // namespace

void ShowPrintSetup() {
    PrintSetupDialog(Printer()).Run();
}

std::optional<PrintScope> ShowPrintDialog(const Document& document, PrintOffer offer) {
    QPrinter& printer = PrinterFor(document);
    if (offer.selection) printer.setPrintRange(QPrinter::Selection);

    QPrintDialog dialog(&printer, DialogOwner());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, offer.selection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, offer.pageCount > 0);
    if (offer.pageCount > 0) dialog.setMinMax(1, offer.pageCount);
    HidePageRange(dialog, offer.pageCount > 0);
    TranslatePrintDialog(dialog);
    // The dialog gives the job the paper of the printer's properties, which start from the
    // queue's defaults and go back to them on Cancel. They are shown on the paper of Print Setup,
    // and unless the user takes them with OK that paper stays. Qt makes them anew for each printer
    // that the user turns to.
    const QPageLayout chosenPaper = printer.pageLayout();
    const QString chosenPrinter = printer.printerName();
    QPointer<QDialog> properties;
    const ShownDialogs shownDialogs([&](QDialog& shown) {
        TranslatePrintDialog(shown);
        if (&shown == &dialog) return OfferFileBesideDocument(dialog, document);
        if (ShowPaperAtFirst(shown, chosenPaper.pageSize())) {
            QObject::connect(&shown, &QDialog::accepted, &shown,
                             [&shown] { shown.setProperty("paperTaken", true); });
        }
        if (shown.property("paperShown").toBool()) properties = &shown;
    });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (!properties || !properties->property("paperTaken").toBool()) {
        printer.setPageLayout(chosenPaper);
        if (printer.printerName() != chosenPrinter) UsePrintableArea(printer);
    }
    return printer.printRange() == QPrinter::Selection ? PrintScope::Selection
                                                       : PrintScope::Document;
}

void UseDefaultPrinter(const Document& document) {
    QPrinter& printer = PrinterFor(document);
    if (printer.outputFormat() != QPrinter::PdfFormat) return;
    int number = 1;
    while (FileExists(PdfPath(document, number))) ++number;
    printer.setOutputFileName(FromPath(PdfPath(document, number)));
}

void Print(PrintJob& job) {
    Run(Printer(), job);
}

void ShowPrintPreview(const Document& document, PrintJob& job, int pagesShown,
                      const std::function<void(int pageCount)>& print) {
    QPrinter& printer = PrinterFor(document);
    if (!job.Paginate(printer)) return;

    QWidget* owner = DialogOwner();
    QPrintPreviewDialog dialog(&printer, owner);
    if (owner != nullptr) dialog.resize(owner->size() * 0.9);
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    if (pages != nullptr && pagesShown > 1) pages->setFacingPagesViewMode();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&job](QPrinter* target) { Run(*target, job); });
    bool printing = false;
    if (QAction* button = PrintButton(dialog)) {
        QObject::disconnect(button, &QAction::triggered, &dialog, nullptr);
        QObject::connect(button, &QAction::triggered, &dialog, [&] {
            printing = true;
            dialog.accept();
        });
    }
    {
        // Its page setup, which Cancel leaves without effect.
        const ShownDialogs pageSetup([&](QDialog& shown) {
            if (&shown != &dialog) ShowPaperAtFirst(shown, printer.pageLayout().pageSize());
        });
        dialog.exec();
    }
    if (printing) print(pages != nullptr ? pages->pageCount() : 0);
}
