// Printing a visual document: one or more of its pages on each sheet, as the screen lays them out.
#pragma once

#include <QPoint>
#include <optional>

#include "htmlvisual/ui/document.h"
#include "platform/printing.h"
#include "text/ui/print_banner.h"

// What a `PrintJob` calls a page is a sheet here. The pages are laid out again for the sheet that
// is printed, which need not be the paper that the screen shows.
class HtwPrintJob final : public PrintJob {
public:
    explicit HtwPrintJob(const CHtwDoc& document);

    std::optional<int> Paginate(const QPrinter& printer) override;
    void PrintPage(QPainter& painter, int sheet) override;

private:
    QPoint ToDevice(int x, int y) const;
    QRect PageRect(int row, int column) const;
    void DrawSeparators(QPainter& painter, int row, int column) const;
    void DrawPage(QPainter& painter, int page, QPoint corner) const;
    void PrintHeaderFooter(QPainter& painter, PageEdge edge, int sheet) const;

    const CHtwDoc& document_;
    CPageLayoutDefaults sheet_;  // with the printable area of the paper
    std::optional<HtwLayout> layout_;
    QPoint pixelsPerInch_;
    QRect printable_;
};
