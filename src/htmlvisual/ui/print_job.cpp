/*
 * Prints a visual document with one or more pages on each sheet. `Paginate` takes the printer's
 * resolution and size, lays the text out again for that paper and returns the number of sheets;
 * `PrintPage` then draws single sheets from that layout, so `Paginate` has to come first. Page
 * positions are reckoned in 0.1 mm and converted with the printer's resolution, while the contents
 * of a page are drawn in screen pixels through a scaled painter.
 */
#include "htmlvisual/ui/print_job.h"

#include <QPainter>
#include <QPrinter>

#include "base/units.h"
#include "htmlvisual/model/sheet_layout.h"
#include "htmlvisual/ui/draw_lines.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

namespace {

constexpr int kBannerPoints = 10;

}  // namespace

HtwPrintJob::HtwPrintJob(const CHtwDoc& document)
    : document_(document), sheet_(document.PageLayout()) {}

// The margins stay those of the document; the pages between them grow or shrink with the paper,
// and their text wraps anew, as it would on a screen page of that size.
std::optional<int> HtwPrintJob::Paginate(const QPrinter& printer) {
    pixelsPerInch_ = {printer.logicalDpiX(), printer.logicalDpiY()};
    printable_ = {0, 0, printer.width(), printer.height()};
    // From the paper's own measures: the printer's pixels, rounded, would make a sheet that the
    // whole paper prints on a little smaller than the screen's page.
    constexpr qreal kTenthsPerMm = 10;
    const QRectF millimetres = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    sheet_.paperWidth = qRound(millimetres.width() * kTenthsPerMm);
    sheet_.paperHeight = qRound(millimetres.height() * kTenthsPerMm);
    const HtwModel& model = document_.Model();
    // Built from `sheet_`, so the paper size above has to be set before this.
    layout_.emplace(model.Text(), model.Fonts(), ScreenLayoutSettings(sheet_, g_htmlMode));
    return CountSheets(sheet_, layout_->PrintedPageCount());
}

void HtwPrintJob::PrintPage(QPainter& painter, int sheet) {
    const int pageCount = layout_->PrintedPageCount();
    painter.setPen(Qt::black);
    PrintHeaderFooter(painter, PageEdge::Top, sheet);
    for (int row = 0; row < sheet_.pagesDown; ++row) {
        for (int column = 0; column < sheet_.pagesAcross; ++column) {
            // Slots number the page places of all sheets row by row, counting from 0. With 2 pages
            // down and 3 across, sheet 1, row 1, column 2 is slot (1 * 2 + 1) * 3 + 2 = 11.
            const int slot = (sheet * sheet_.pagesDown + row) * sheet_.pagesAcross + column;
            const std::optional<int> page = MapPrintPageIndex(sheet_, pageCount, slot);
            // This ends the row only; the next row still asks for its own slots.
            if (!page) break;
            const QRect rect = PageRect(row, column);
            if (sheet_.frames) painter.drawRect(rect.adjusted(-1, -1, 1, 1));
            if (sheet_.separators) DrawSeparators(painter, row, column);
            DrawPage(painter, *page, rect.topLeft());
        }
    }
    PrintHeaderFooter(painter, PageEdge::Bottom, sheet);
}

QPoint HtwPrintJob::ToDevice(int x, int y) const {
    return {TenthMmToDevice(pixelsPerInch_.x(), x), TenthMmToDevice(pixelsPerInch_.y(), y)};
}

// The offsets are summed in 0.1 mm and converted once, so rounding errors do not add up from
// column to column.
QRect HtwPrintJob::PageRect(int row, int column) const {
    const PageArea page = CalcPageArea(sheet_);
    const QPoint size = ToDevice(page.width, page.height);
    return {ToDevice(sheet_.leftMargin + column * (page.width + sheet_.horizontalGap),
                     sheet_.topMargin + row * (page.height + sheet_.verticalGap)),
            QSize(size.x(), size.y())};
}

// The first row and the first column draw the lines for the whole block of pages.
void HtwPrintJob::DrawSeparators(QPainter& painter, int row, int column) const {
    const QPoint corner = PageRect(row, column).topLeft();
    const QPoint blockEnd = PageRect(sheet_.pagesDown - 1, sheet_.pagesAcross - 1).bottomRight();
    const QPoint gap = ToDevice(sheet_.horizontalGap, sheet_.verticalGap);
    // With 2 pages down and 3 across, columns 1 and 2 of row 0 draw the two upright lines, and row
    // 1 draws the level one from column 0.
    if (row == 0 && column > 0) {
        const int x = corner.x() - gap.x() / 2;
        painter.drawLine(x, corner.y(), x, blockEnd.y());
    }
    if (column == 0 && row > 0) {
        const int y = corner.y() - gap.y() / 2;
        painter.drawLine(corner.x(), y, blockEnd.x(), y);
    }
}

void HtwPrintJob::DrawPage(QPainter& painter, int page, QPoint corner) const {
    const HtwLayout& layout = *layout_;
    const qreal scale = qreal(pixelsPerInch_.y()) / g_screenPixelsPerInchY;
    painter.save();
    painter.translate(corner);
    painter.scale(scale, scale);
    // Coordinates pass through the last transform first: the page's top moves to 0 while still in
    // screen pixels, and only then come the scale and the shift to the corner.
    painter.translate(0, -layout.GetPageTop(page));
    DrawLines(painter, document_, layout.Measure(), layout.LinesOfPage(page), Medium::Paper);
    painter.restore();
}

void HtwPrintJob::PrintHeaderFooter(QPainter& painter, PageEdge edge, int sheet) const {
    const PageBanner& banner = edge == PageEdge::Top ? sheet_.header : sheet_.footer;
    if (banner.enabled == 0) return;
    const QString name = document_.Path().empty() ? document_.Title() : FromPath(document_.Path());
    // The code `p` gives the number of the sheet, counted from 1, not that of a document page. The
    // code `f` gives the path, or the title while there is no path.
    const std::u16string text = ReplaceHeaderCodes(
        Decode(banner.text, CodePage::ShiftJis932),
        {{'p', QString::number(sheet + 1).toStdU16String()}, {'f', name.toStdU16String()}});
    const QFont font =
        ToQFont(TableLogFont(g_htmlMode.DialogFace(), kBannerPoints), pixelsPerInch_.y());
    DrawPageBanner(painter, printable_, edge, font, banner.alignment, text);
}
