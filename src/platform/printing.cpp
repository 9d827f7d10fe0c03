#include "platform/printing.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "base/size_limit_signal.h"
#include "platform/document.h"
#include "platform/messages.h"
#include "platform/print_setup_dialog.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_print.h"

namespace {

std::unique_ptr<QPrinter> g_printer;

QPrinter& Printer() {
    if (!g_printer) {
        g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A printer must not outlive the application, whose plug-in serves it.
        qAddPostRoutine([] { g_printer.reset(); });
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
    if (IsPreviewing(printer) || printer.outputFileName().isEmpty()) {
        if (!DrawPages(printer, job, *pageCount)) ShowMessage(Str::FailedToPrint);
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
void HidePageRange(const QPrintDialog& dialog) {
    const auto* range = dialog.findChild<QWidget*>("gbPrintRange");
    if (range == nullptr) return;
    for (const char* name :
         {"printRange", "from", "label_3", "to", "pagesRadioButton", "pagesLineEdit"}) {
        if (auto* field = range->findChild<QWidget*>(name)) field->hide();
    }
}

// Texts of the dialog that Qt leaves in English.
void TranslateDuplex(const QPrintDialog& dialog) {
    constexpr std::pair<const char*, Phrase> kTexts[] = {
        {"duplex", {"Double Sided Printing", "両面印刷"}},
        {"noDuplex", {"Off", "しない"}},
        {"duplexLong", {"Long side binding", "長辺綴じ"}},
        {"duplexShort", {"Short side binding", "短辺綴じ"}},
    };
    for (const auto& [name, text] : kTexts) {
        if (auto* group = dialog.findChild<QGroupBox*>(name)) group->setTitle(Tr(text));
        if (auto* button = dialog.findChild<QAbstractButton*>(name)) button->setText(Tr(text));
    }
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
    if (offer.pageCount > 0) {
        dialog.setMinMax(1, offer.pageCount);
    } else {
        HidePageRange(dialog);
    }
    TranslateDuplex(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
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

void ShowPrintPreview(const Document& document, PrintJob& job, int pagesShown) {
    QPrinter& printer = PrinterFor(document);
    if (!job.Paginate(printer)) return;

    QWidget* owner = DialogOwner();
    QPrintPreviewDialog dialog(&printer, owner);
    if (owner != nullptr) dialog.resize(owner->size() * 0.9);
    if (auto* pages = dialog.findChild<QPrintPreviewWidget*>(); pages && pagesShown > 1) {
        pages->setFacingPagesViewMode();
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&job](QPrinter* target) { Run(*target, job); });
    dialog.exec();
}
