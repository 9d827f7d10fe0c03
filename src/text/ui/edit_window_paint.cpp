// Drawing the rows.
#include <QPainter>
#include <algorithm>

#include "platform/drawing.h"
#include "platform/qt_text.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "text/model/colouring.h"
#include "text/ui/edit_window.h"

namespace {

// An upper limit in pixels; the mark functions shorten the arrow to fit small cells.
constexpr int kArrowLength = 8;

TagColouring TagColouringOf(const CQuenzDoc& document) {
    if (!document.IsHtml()) return TagColouring::None;
    return g_colorLowerHtmlTag != 0 ? TagColouring::BothCases : TagColouring::UpperCase;
}

// Row backgrounds and the underline reach this far, which takes in a line end at the wrap limit.
int PaintedColumns(const RowIndex& rows) {
    // With a wrap limit of 80, a two-column line end there takes columns 80 and 81, so 82 columns
    // are painted.
    return rows.Layout().GetWrapLimit() + 2;
}

// The text of some rows. Its glyphs reach the painter when it ends.
class RowPainter {
public:
    // Copies the bytes and works out the colours once for all the rows. Both arrays are indexed by
    // text offset minus start_, so Paint may only be given rows inside the range passed here.
    RowPainter(QPainter& painter, const CQuenzEV& window, TextRange range)
        : painter_(painter),
          window_(window),
          rows_(window.Rows()),
          form_(g_cabinet.live.form),
          start_(range.begin),
          bytes_(window.Text().CopyOut(range)),
          colours_(ColourRange(window.Doc().Model(), range, g_cabinet.live,
                               TagColouringOf(window.Doc()))),
          glyphs_(painter, window.DisplayFont(), window.GetCharWidth(),
                  rows_.Layout().leadBytes ? CodePage::ShiftJis932 : CodePage::Western1252) {}

    void Paint(int row) {
        const QPoint origin = window_.ColRowToClient({0, row});
        const std::optional<ColorRef> background = RowBackground(row);
        if (background) FillCells(origin, PaintedColumns(rows_), *background);

        const RowLayout& layout = rows_.Layout();
        const TextRange range = rows_.RowRange(row);
        const auto end = static_cast<std::size_t>(range.end - start_);
        // Drawing stops right of the view, but it starts at column 0 even when the view is
        // scrolled sideways, because tab widths depend on the columns before them.
        const int lastColumn = window_.FirstColumn() + window_.VisibleColumns();
        int column = 0;
        for (auto at = static_cast<std::size_t>(range.begin - start_);
             at < end && column <= lastColumn;) {
            const char first = bytes_[at];
            // The last byte of a row has no partner, so it counts as a single one and bytes_ is
            // not read beyond the row.
            const int size = at + 1 < end ? layout.CharSize(first, bytes_[at + 1]) : 1;
            // A tab reaches to the next stop: from column 5 with a stop at 8 it is 3 columns wide.
            // Other characters take one column per byte.
            const int width = first == '\t' ? layout.NextTabStop(column) - column : size;
            const QPoint cell = origin + QPoint(column * window_.GetCharWidth(), 0);

            // A row with a background of its own drops the colours of its characters, so its text
            // is drawn in the form's text colour.
            ColorRef colour = background ? 0 : colours_[at];
            // A colour with this bit fills the cells behind the character. The exchange then sets
            // it to 0, which below means the normal text colour.
            if ((colour & kColorSetBit) != 0) FillCells(cell, width, std::exchange(colour, 0));
            // Tabs and line ends put out at most a mark, never a glyph. A carriage return that
            // forms no pair falls through to DrawChar.
            if (first == '\t') {
                DrawTabMark(cell);
            } else if (first == '\r' && size == 2) {
                DrawEnterMark(cell);
            } else {
                glyphs_.DrawChar(cell,
                                 size == 2 ? PairCode(first, bytes_[at + 1]) : PairCode(0, first),
                                 colour != 0 ? colour : form_.textColor);
            }
            column += width;
            at += static_cast<std::size_t>(size);
        }
    }

private:
    std::optional<ColorRef> RowBackground(int row) const {
        const Marks& marks = window_.Doc().Model().GetMarks();
        // The order decides: a row that is both a tag jump row and bookmarked gets the tag colour.
        if (IsTagJumpRow(marks, rows_, row)) return form_.tagBackgroundColor;
        if (IsBookmarkRow(marks, rows_, row)) return form_.bookmarkColor;
        return std::nullopt;
    }

    void FillCells(QPoint cell, int columns, ColorRef colour) {
        const QSize size(columns * window_.GetCharWidth(), window_.GetLineHeight());
        painter_.fillRect(QRect(cell, size), ToQColor(colour));
    }

    void DrawEnterMark(QPoint cell) {
        if (form_.showEnterMark == 0) return;
        const int height = window_.DisplayFont().Height();
        // The arrow points down. A font height of 16 gives a line from 6 to 14 pixels below the
        // cell's top; at height 8 it runs from 0 to 6, so it does not start above the cell.
        const QPoint tip = cell + QPoint(window_.GetCharWidth() / 2, height - 2);
        DrawMark(tip - QPoint(0, std::min(kArrowLength, height - 2)), tip, form_.enterMarkColor);
    }

    void DrawTabMark(QPoint cell) {
        if (form_.showTabMark == 0) return;
        const QPoint start = cell + QPoint(0, window_.DisplayFont().Height() / 2);
        // Stays inside the first cell of the tab: a character width of 10 gives an arrow ending at
        // pixel 7, a width of 6 one ending at pixel 5.
        DrawMark(start, start + QPoint(std::min(window_.GetCharWidth(), kArrowLength) - 1, 0),
                 form_.tabMarkColor);
    }

    void DrawMark(QPoint start, QPoint tip, ColorRef colour) {
        painter_.setPen(ToQColor(colour));
        DrawArrowLine(painter_, start, tip);
    }

    // The references are not owned, so the painter and the window must outlive this object.
    QPainter& painter_;
    const CQuenzEV& window_;
    const RowIndex& rows_;
    const CabinetForm& form_;
    Offset start_;
    std::string bytes_;
    std::vector<ColorRef> colours_;
    // Must be declared after rows_, as members are initialised in the order of declaration and
    // this one reads rows_.
    CellPainter glyphs_;
};

// The cells that a stream selection covers in a row.
Box SelectedCells(const RowIndex& rows, int row, TextRange selection) {
    // Walks the row up to the selection's end, and the left edge follows the right one until the
    // selection begins. With one-column characters, a row starting at offset 100 and a selection
    // of 103 to 106 give columns 3 to 6. Rows before or after the selection end with left equal to
    // right, so PaintRows can call this for every row.
    const TextRange range = rows.RowRange(row);
    Box cells{0, row, 0, row};
    for (Offset pos = range.begin; pos < std::min(range.end, selection.end);
         pos = rows.NextChar(pos)) {
        cells.right += rows.CharColumns(pos, cells.right);
        if (pos < selection.begin) cells.left = cells.right;
    }
    return cells;
}

}  // namespace

void CQuenzEV::PaintRows(QPainter& painter, int first, int last) {
    last = std::min(last, Rows().LastRow());
    if (first > last) return;
    {
        // The inner block matters: its end sends the glyphs to the painter, and they must be there
        // before the selection is inverted over them.
        RowPainter text(painter, *this, {Rows().RowStart(first), Rows().RowRange(last).end});
        for (int row = first; row <= last; ++row) text.Paint(row);
    }

    if (const std::optional<TextRange> selection = StreamSelection()) {
        for (int row = first; row <= last; ++row) {
            InvertCells(painter, SelectedCells(Rows(), row, *selection));
        }
    } else if (const std::optional<Box> box = BoxSelection()) {
        InvertCells(painter, *box);
    } else if (g_drawUnderLine != 0) {
        const int height = std::min(DisplayFont().Height(), GetLineHeight());
        // Goes two pixels lower if the line spacing has room. Font height 16 with line height 20
        // gives 17; with line height 17 it stays at 15, the last pixel row of the font.
        const int depth = height - 1 + (GetLineHeight() > height + 1 ? 2 : 0);
        const QPoint start = ColRowToClient({0, Caret().row}) + QPoint(0, depth);
        painter.fillRect(QRect(start, QSize(PaintedColumns(Rows()) * GetCharWidth(), 1)),
                         ToQColor(g_cabinet.live.underlineColor));
    }
}

int CQuenzEV::CaretWidth() const {
    return g_overwriteMode && g_thickCaret ? 2 * GetCharWidth() : CellWindow::CaretWidth();
}
