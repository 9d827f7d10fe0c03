/*
 * Prints a text document as rows of cells with a fixed pitch, between a header and a footer.
 * Paginate has to succeed before PrintPage: it measures the font on the printer and fills the
 * metrics, the grid and the pages that PrintPage reads. The date and time are also taken there, so
 * they agree on all pages of a run. The layout itself comes from g_printLayout, which both steps
 * read.
 */
#include "text/ui/print_job.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "base/ascii.h"
#include "platform/cell_font.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_print.h"
#include "shell/model/cabinet.h"
#include "text/ui/document.h"

namespace {

LogFont BannerFont() {
    if (!g_englishMode) return TableLogFont(TableFace::Gothic, 9);
    // English mode borrows the printing font but replaces its height, so a large text font does
    // not enlarge the banners.
    LogFont font = g_printLayout.font;
    font.height = 10;
    return font;
}

bool IsAsciiText(char byte) {
    return byte == ' ' || IsAsciiGraph(byte);
}

}  // namespace

TextPrintJob::TextPrintJob(const CQuenzDoc& document, std::optional<TextRange> selection)
    : document_(document), selection_(selection) {}

std::optional<int> TextPrintJob::Paginate(const QPrinter& printer) {
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale keeps the digits and the AM or PM mark independent of the user's regional
    // settings.
    date_ = QLocale::c().toString(now, Tr("MM/dd/yy", "yy/MM/dd")).toStdU16String();
    time_ = QLocale::c().toString(now, Tr("hh:mm:ss AP", "HH:mm:ss")).toStdU16String();

    const CellFont font(g_printLayout.font, printer.logicalDpiY());
    printer_ = {printer.logicalDpiX(), printer.logicalDpiY(), printer.width(),
                printer.height(),      font.CharWidth(),      font.Height()};
    font_ = font.Font();
    font_.setHintingPreference(QFont::PreferNoHinting);
    ascent_ = font.Ascent();
    const QFontMetricsF metrics(font_, &printer);
    const qreal advance = metrics.horizontalAdvance('M');
    // Paginate may run again for another printer or font, so an advance from the last run must not
    // survive.
    fixedAdvance_.reset();
    // A wide M and a narrow i of equal advance are taken as the sign of a fixed-pitch font.
    if (advance > 0 && advance == metrics.horizontalAdvance('i')) fixedAdvance_ = advance;

    const RowIndex& rows = document_.Model().Rows();
    // Without a grid there is nothing to paginate. The user is told why, and the empty result
    // stops the run.
    const std::optional<PageGrid> grid =
        g_printLayout.CalcLayout(printer_, rows.Layout().foldWidth);
    if (!grid) {
        ShowMessage(Str::PaperTooSmall);
        return std::nullopt;
    }
    grid_ = *grid;
    pages_ = Pagination::PreparePrintLines(rows, selection_, grid_);
    if (!pages_) {
        ShowMessage(Str::TooLargeToPrint);
        return std::nullopt;
    }
    return pages_->PageCount();
}

void TextPrintJob::PrintPage(QPainter& painter, int page) {
    painter.setPen(Qt::black);
    DrawHeaderFooter(painter, PageEdge::Top, page);

    const LineNumbering numbering{g_printLayout.initialLineNumber,
                                  g_cabinet.live.form.numberTextLines != 0};
    // Text is drawn from its baseline, so the first one lies an ascent below the top of the grid.
    QPoint baseline(grid_.left, grid_.top + ascent_);
    for (const PrintedLine& line : pages_->Page(page, numbering)) {
        if (grid_.numberCells > 0) DrawCells(painter, baseline, line.number, printer_.charWidth);
        // The number has its own pitch, but the text starts after numberCells cells of the text's
        // pitch: 6 cells of 12 pixels move it 72 to the right.
        DrawCells(painter, baseline + QPoint(grid_.numberCells * grid_.charPitch, 0), line.cells,
                  grid_.charPitch);
        baseline.ry() += grid_.linePitch;
    }

    DrawHeaderFooter(painter, PageEdge::Bottom, page);
}

// As text rather than as the screen's glyph runs, which a preview can only keep as outlines: those
// of a long document would not fit in memory.
void TextPrintJob::DrawCells(QPainter& painter, QPoint baseline, std::string_view cells,
                             int pitch) const {
    QFont font = font_;
    font.setStyleStrategy(QFont::PreferNoShaping);
    // An absolute spacing would be scaled from the screen's resolution to the printer's.
    if (fixedAdvance_)
        font.setLetterSpacing(QFont::PercentageSpacing, 100 * pitch / *fixedAdvance_);
    painter.setFont(font);

    while (!cells.empty()) {
        // A lead byte takes its trail byte along, and so two cells. At the very end it counts as
        // one byte, so that length never exceeds what is left.
        std::size_t length = IsShiftJisLeadByte(cells[0]) && cells.size() > 1 ? 2 : 1;
        // With the spacing set, a run of ASCII keeps the pitch by itself and needs one call.
        // Otherwise each character is placed on its own cell. At a pitch of 12, "ab", a
        // double-byte character and "c" start at 0, 24 and 48.
        if (fixedAdvance_ && IsAsciiText(cells[0])) {
            length = static_cast<std::size_t>(std::ranges::find_if_not(cells, IsAsciiText) -
                                              cells.begin());
        }
        painter.drawText(baseline, FromBytes(cells.substr(0, length)));
        baseline.rx() += static_cast<int>(length) * pitch;
        cells.remove_prefix(length);
    }
}

void TextPrintJob::DrawHeaderFooter(QPainter& painter, PageEdge edge, int page) const {
    const PageBanner& banner = edge == PageEdge::Top ? g_printLayout.header : g_printLayout.footer;
    if (!banner.enabled) return;
    // Widened before the addition, which could overflow an int when the initial number is large.
    const QString number = QString::number(qint64{g_printLayout.initialPageNumber} + page);
    const std::u16string text =
        ReplaceHeaderCodes(Decode(banner.text), {{'p', number.toStdU16String()},
                                                 {'f', document_.Title().toStdU16String()},
                                                 {'d', date_},
                                                 {'t', time_}});
    // The area has the width of the grid but the full height of the page, so the banners lie along
    // the page's edges and not next to the text.
    DrawPageBanner(painter, {grid_.left, 0, grid_.right - grid_.left, printer_.height}, edge,
                   ToQFont(BannerFont(), printer_.pixelsPerInchY), banner.alignment, text);
}
