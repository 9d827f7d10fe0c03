// Text on a grid of cells, for the screen and the printer. Each glyph is looked up once and placed
// by its cell, so that no font and no screen density can move text off the grid.
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRawFont>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/code_page.h"
#include "base/color.h"
#include "base/log_font.h"

class QPainter;

// Its lengths are pixels of a device with the given vertical resolution.
class CellFont {
public:
    CellFont(const LogFont& font, int pixelsPerInch);

    const QFont& Font() const { return font_; }
    // The average width of a single-byte character.
    int CharWidth() const { return charWidth_; }
    int Height() const { return height_; }
    int Ascent() const { return ascent_; }

private:
    friend class CellPainter;

    struct Glyph {
        std::size_t face = 0;  // in `faces_`
        quint32 index = 0;
        int width = 0;
    };

    Glyph GlyphOf(char16_t character) const;
    Glyph LookUp(char16_t character) const;
    // A bold font whose face has no bold style, which the glyphs get only as they are drawn.
    bool IsBoldByDrawing(std::size_t face) const;

    QFont font_;
    int charWidth_;
    int height_;
    int ascent_;
    // The font's own face, then those that stand in for glyphs that it lacks.
    mutable std::vector<QRawFont> faces_;
    mutable std::array<std::optional<Glyph>, 256> latinGlyphs_;
    mutable std::unordered_map<char16_t, Glyph> otherGlyphs_;
};

// Collects characters and draws them when it ends, with one call for each face and colour. So the
// text lies over whatever else was painted meanwhile.
class CellPainter {
public:
    // `pitch` is the width of a cell.
    CellPainter(QPainter& painter, const CellFont& font, int pitch,
                CodePage page = ActiveCodePage());
    ~CellPainter();
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    // `cell` is the top left corner. A pair takes two cells; a control character is a blank.
    void DrawChar(QPoint cell, CharCode code, ColorRef color);
    // One cell for each byte.
    void DrawBytes(QPoint cell, std::string_view bytes, ColorRef color);

private:
    struct Run {
        std::size_t face;
        ColorRef color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    Run& RunFor(std::size_t face, ColorRef color);
    void DrawDecorations(QPoint cell, int width, ColorRef color);

    QPainter& painter_;
    const CellFont& font_;
    int pitch_;
    CodePage page_;
    bool decorated_;
    std::vector<Run> runs_;
};
