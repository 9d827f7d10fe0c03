// The program's one printer, and the steps that all kinds of document take to reach it. Nothing
// asks the system for its printers before one of these functions is called. Where there is no
// printer, pages go to a PDF file.
#pragma once

#include <functional>
#include <optional>

class Document;
class QPainter;
class QPrinter;

class PrintJob {
public:
    virtual ~PrintJob() = default;

    // Lays the document out for the printer's paper and returns the count of pages; nothing after
    // a failure, which it has reported. A preview calls it again whenever the paper changes.
    virtual std::optional<int> Paginate(const QPrinter& printer) = 0;
    // Pages count from 0, and page 0 is drawn even when there are none. The painter has the
    // printer's units, and its origin is the corner of the printable area.
    virtual void PrintPage(QPainter& painter, int page) = 0;
};

// What the print dialog offers besides the whole document.
struct PrintOffer {
    bool selection = false;  // it is preselected
    int pageCount = 0;       // a range of pages, unless this is 0
};

enum class PrintScope { Document, Selection };

void ShowPrintSetup();

// One of these two comes before `Print`. The dialog gives nothing for Cancel. Without a dialog, a
// PDF file gets a name that is not yet taken.
std::optional<PrintScope> ShowPrintDialog(const Document& document, PrintOffer offer);
void UseDefaultPrinter(const Document& document);
void Print(PrintJob& job);

// Shows two pages side by side when `pagesShown` is more than 1. Its Print button closes it and
// then calls `print` with the count of pages it showed; that asks for the printer as the
// document's own Print does.
void ShowPrintPreview(const Document& document, PrintJob& job, int pagesShown,
                      const std::function<void(int pageCount)>& print);
