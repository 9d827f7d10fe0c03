/*
 * Draws text on a grid of cells, whatever widths the glyphs have. `CellFont` resolves a character
 * to a face, a glyph index and a width, and remembers the result. `CellPainter` gathers the glyphs
 * into runs by face and colour, and its destructor draws them, whereas underlines and strike-outs
 * are painted at once. It holds the font and the `QPainter` by reference, so both have to outlive
 * it.
 */
#include "platform/cell_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/qt_text.h"

namespace {

// A Japanese face's own average also counts its full-width glyphs.
int AverageLetterWidth(const QFontMetricsF& metrics) {
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return qRound(metrics.horizontalAdvance(letters) / static_cast<qreal>(letters.size()));
}

// Qt chooses a face for a missing glyph only while it lays text out.
QList<QGlyphRun> LayOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

}  // namespace

// `faces_` is built from `font_`, which therefore has to be declared first. Face 0 is the font's
// own, the one that `LookUp` tries before others.
CellFont::CellFont(const LogFont& font, int pixelsPerInch)
    : font_(ToQFont(font, pixelsPerInch)), faces_{QRawFont::fromFont(font_)} {
    const QFontMetricsF metrics(font_);
    // The lower limit of 1, here and for the height, keeps a font without usable metrics from
    // giving cells of no size.
    charWidth_ = std::max(AverageLetterWidth(metrics), 1);
    ascent_ = qRound(metrics.ascent());
    height_ = std::max(ascent_ + qRound(metrics.descent()), 1);
}

// Both caches fill on first use, so this writes to the font although it is const.
CellFont::Glyph CellFont::GlyphOf(char16_t character) const {
    if (character < latinGlyphs_.size()) {
        std::optional<Glyph>& glyph = latinGlyphs_[character];
        if (!glyph) glyph = LookUp(character);
        return *glyph;
    }
    const auto [entry, isNew] = otherGlyphs_.try_emplace(character);
    if (isNew) entry->second = LookUp(character);
    return entry->second;
}

CellFont::Glyph CellFont::LookUp(char16_t character) const {
    const QString text{QChar(character)};
    Glyph glyph{0, faces_[0].glyphIndexesForString(text).value(0)};
    // Index 0 stands for a missing glyph, and `value(0)` also gives 0 for an empty list. If the
    // layout yields no run either, glyph 0 of the font's own face remains.
    if (glyph.index == 0) {
        if (const QList<QGlyphRun> runs = LayOut(text, font_); !runs.isEmpty()) {
            const QRawFont face = runs[0].rawFont();
            // For a new face the search ends at `faces_.end()`, so the distance equals the size,
            // which is the index that `push_back` then gives it. With two faces known, a third
            // gets index 2.
            glyph.face = static_cast<std::size_t>(std::ranges::find(faces_, face) - faces_.begin());
            if (glyph.face == faces_.size()) faces_.push_back(face);
            glyph.index = runs[0].glyphIndexes().value(0);
        }
    }
    glyph.width = qRound(faces_[glyph.face].advancesForGlyphIndexes({glyph.index}).value(0).x());
    return glyph;
}

// True for a bold font whose family offers only a regular style, false once one of the family's
// styles is `DemiBold` or heavier.
bool CellFont::IsBoldByDrawing(std::size_t face) const {
    if (font_.weight() < QFont::DemiBold) return false;
    const QString family = faces_[face].familyName();
    return std::ranges::none_of(QFontDatabase::styles(family), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::DemiBold;
    });
}

CellPainter::CellPainter(QPainter& painter, const CellFont& font, int pitch, CodePage page)
    : painter_(painter),
      font_(font),
      pitch_(pitch),
      page_(page),
      decorated_(font.Font().underline() || font.Font().strikeOut()) {}

CellPainter::~CellPainter() {
    // On paper, a face without a bold style is thickened by less than a hair, so such glyphs are
    // set down a second time beside themselves, about as far as the screen thickens them.
    constexpr qreal kBoldShift = 1.0 / 24;
    const QPaintEngine* engine = painter_.paintEngine();
    const bool onPaper = engine != nullptr && engine->type() == QPaintEngine::Pdf;
    const QPen pen = painter_.pen();
    for (const Run& run : runs_) {
        QGlyphRun glyphs;
        glyphs.setRawFont(font_.faces_[run.face]);
        glyphs.setGlyphIndexes(run.glyphs);
        glyphs.setPositions(run.positions);
        painter_.setPen(ToQColor(run.color));
        painter_.drawGlyphRun({}, glyphs);
        if (onPaper && font_.IsBoldByDrawing(run.face)) {
            // For a font 48 pixels high the second copy lies 2 pixels to the right.
            painter_.drawGlyphRun({font_.Height() * kBoldShift, 0}, glyphs);
        }
    }
    // The runs change the pen's colour, so the caller's pen is put back.
    painter_.setPen(pen);
}

// The glyph is centred by the font's letter width, not by the pitch. For a pair with letters 8
// wide and a glyph 12 wide, the indent is (16 - 12) / 2 = 2; a glyph wider than its room gets 0.
void CellPainter::DrawChar(QPoint cell, CharCode code, ColorRef color) {
    constexpr CharCode kDelete = 0x7F;
    const int cells = code > 0xFF ? 2 : 1;
    // This comes before the test for blanks, so that spaces carry the underline too.
    if (decorated_) DrawDecorations(cell, cells * pitch_, color);
    if (code <= ' ' || code == kDelete) return;

    const CellFont::Glyph glyph = font_.GlyphOf(code < kDelete ? code : DecodeChar(code, page_));
    // A narrow glyph stands in the middle of its cells.
    const int indent = std::max(cells * font_.CharWidth() - glyph.width, 0) / 2;
    Run& run = RunFor(glyph.face, color);
    run.glyphs.push_back(glyph.index);
    run.positions.emplace_back(cell.x() + indent, cell.y() + font_.Ascent());
}

void CellPainter::DrawBytes(QPoint cell, std::string_view bytes, ColorRef color) {
    while (!bytes.empty()) {
        // A lead byte that ends the text has no partner, so it is drawn alone in one cell and
        // `bytes[1]` is not read.
        const bool pair =
            page_ == CodePage::ShiftJis932 && IsLeadByte932(bytes[0]) && bytes.size() > 1;
        DrawChar(cell, pair ? PairCode(bytes[0], bytes[1]) : PairCode(0, bytes[0]), color);
        cell.rx() += pair ? 2 * pitch_ : pitch_;
        bytes.remove_prefix(pair ? 2 : 1);
    }
}

// The reference holds only until the next call, since adding a run may move the others.
CellPainter::Run& CellPainter::RunFor(std::size_t face, ColorRef color) {
    for (Run& run : runs_) {
        if (run.face == face && run.color == color) return run;
    }
    return runs_.emplace_back(Run{face, color, {}, {}});
}

// With a height of 32 and an ascent of 24, the lines are 2 pixels thick, the underline at 26 and
// the strike-out at 16 below the cell's top.
void CellPainter::DrawDecorations(QPoint cell, int width, ColorRef color) {
    const int thickness = std::max(font_.Height() / 16, 1);
    const auto drawLine = [&](int y) {
        painter_.fillRect(cell.x(), cell.y() + y, width, thickness, ToQColor(color));
    };
    if (font_.Font().underline()) drawLine(font_.Ascent() + thickness);
    if (font_.Font().strikeOut()) drawLine(font_.Ascent() * 2 / 3);
}
