// Printing a text document by `g_printLayout`.
#pragma once

#include <QString>
#include <optional>

#include "platform/printing.h"
#include "text/model/pagination.h"
#include "text/ui/print_banner.h"

class CQuenzDoc;

class TextPrintJob final : public PrintJob {
public:
    TextPrintJob(const CQuenzDoc& document, std::optional<TextRange> selection);

    // Each run of the job starts here, and every page of it shows the time it started.
    std::optional<int> Paginate(const QPrinter& printer) override;
    void PrintPage(QPainter& painter, int page) override;

private:
    void DrawHeaderFooter(QPainter& painter, PageEdge edge, int page) const;
    void DrawCells(QPainter& painter, QPoint baseline, std::string_view cells, int pitch) const;

    const CQuenzDoc& document_;
    std::optional<TextRange> selection_;
    std::u16string date_;
    std::u16string time_;

    PrinterMetrics printer_;
    PageGrid grid_;
    QFont font_;
    int ascent_ = 0;
    std::optional<qreal> fixedAdvance_;  // of every ASCII character, in a fixed-pitch font
    std::optional<Pagination> pages_;
};
