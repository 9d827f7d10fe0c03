/*
 * Paints a fixed phrase in the middle of the widget, formatted by the current values. Show keeps a
 * copy of them and asks for a repaint, and paintEvent derives the font, the cell width and the
 * spacing from that copy. The hatch is painted first, then the characters and last the underline,
 * so that the later ones lie on top. SampleWidth and the painting loop have to advance by the same
 * steps, or the hatch and the underline would not fit the characters.
 */
#include "htmltags/ui/character_sample.h"

#include <QPainter>
#include <algorithm>

#include "base/units.h"
#include "htmltags/model/html_mode.h"
#include "htmltags/ui/decorations.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

namespace {

constexpr Phrase kSampleText{"AaBbYyZz", "Aaあぁアァ亜宇"};

// Characters and lines may move together by at most half their `extent`.
int SpacingPixels(int index, int tenthMmPerStep, int pixelsPerInch, int extent) {
    // An index below kNormalSpacing moves things apart and one above it moves them together; a
    // mixed value counts as normal. With an extent of 15 the result is at least -7.
    const int steps = index == kMixedValue ? 0 : kNormalSpacing - index;
    return std::max(TenthMmToDevice(pixelsPerInch, steps * tenthMmPerStep), -extent / 2);
}

QFont SampleFont(const CharacterValues& values) {
    LogFont font = values.style.face.value_or(TableLogFont(TableFace::Gothic, 0));
    // A mixed size is shown as the default size, and a mixed weight or slant as the normal one.
    font.height = values.points == kMixedValue ? kDefaultHtmlPoints : values.points;
    font.weight = values.bold == Tristate::On ? kBoldWeight : kNormalWeight;
    font.italic = values.italic == Tristate::On;
    return ToQFont(font, g_screenPixelsPerInchY);
}

int CellsOf(QChar character) {
    // Characters outside ASCII, such as the kana of the Japanese phrase, take two cells.
    return character.unicode() < 0x80 ? 1 : 2;
}

// Wide enough for the capitals of a proportional face.
int CellWidth(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance('A');
}

int SampleWidth(int cellWidth, int spacing) {
    int width = 0;
    // The spacing also follows the last character: the 8 letters of the English phrase, with cells
    // of 10 and a spacing of 2, give 96.
    for (const QChar character : Tr(kSampleText)) width += CellsOf(character) * cellWidth + spacing;
    return width;
}

}  // namespace

CharacterSample::CharacterSample(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CharacterSample::Show(const CharacterValues& values) {
    values_ = values;
    update();
}

QSize CharacterSample::sizeHint() const {
    // Measured for the largest size in bold, so that the room does not depend on the size and
    // weight chosen at the moment. One text height is added in each direction.
    CharacterValues largest = values_;
    largest.points = HtmlSizeToPoints(kLargestHtmlSize);
    largest.bold = Tristate::On;
    const QFontMetrics metrics(SampleFont(largest));
    return {SampleWidth(CellWidth(metrics), 0) + metrics.height(), 2 * metrics.height()};
}

void CharacterSample::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(SampleFont(values_));
    const QFontMetrics metrics = painter.fontMetrics();
    const int cellWidth = CellWidth(metrics);
    const int spacing = SpacingPixels(values_.style.charSpacing, g_htmlMode.charIntervalUnit,
                                      g_screenPixelsPerInchX, cellWidth);
    const int leading = SpacingPixels(values_.style.lineSpacing, g_htmlMode.lineIntervalUnit,
                                      g_screenPixelsPerInchY, metrics.height());

    QRect text(0, 0, SampleWidth(cellWidth, spacing), metrics.height());
    text.moveCenter(rect().center());
    // The leading is split above and below the text, and the lower part takes the odd pixel: 5
    // becomes 2 above and 3 below.
    PaintHatch(painter, text.adjusted(0, -leading / 2, 0, leading - leading / 2));

    const bool mixed = values_.colorState == ColorState::Mixed;
    painter.setPen(ToQColor(mixed ? values_.defaultColor : values_.color));
    int x = text.left();
    for (const QChar character : Tr(kSampleText)) {
        // Qt expects the baseline here, hence the ascent. Drawing each character by itself keeps
        // it in its cell, whatever its own advance is.
        painter.drawText(x, text.top() + metrics.ascent(), character);
        x += CellsOf(character) * cellWidth + spacing;
    }
    PaintUnderline(painter, text);
}

QColor CharacterSample::ListedColor(int index) const {
    // Table colours are numbered from 1; a smaller index means the normal text colour. The test
    // also keeps negative numbers out of the unsigned cast below.
    if (index < 1) return palette().color(QPalette::Text);
    return ToQColor(GetTableColor(static_cast<std::uint16_t>(index)));
}

void CharacterSample::PaintHatch(QPainter& painter, const QRect& rect) const {
    DrawShading(painter, rect, values_.style.hatchKind, ListedColor(values_.style.hatchColor));
}

void CharacterSample::PaintUnderline(QPainter& painter, const QRect& text) const {
    DrawUnderline(painter, text, values_.style.underlineKind,
                  ListedColor(values_.style.underlineColor),
                  text.top() + text.height() / 2 - g_htmlMode.underlineOffset);
}
