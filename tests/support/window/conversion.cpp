/*
 * Plays the part of an input method: sends composing text in known colours to the focus object,
 * then grabs the surface and searches its pixels for those colours. One entry point checks two
 * clauses in turn, the other returns the places for its caller to judge. Cursor rectangles come in
 * window coordinates and are moved to the surface's, so that they compare with pixels.
 */
#include "support/window/conversion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QWidget>
#include <optional>

#include "support/window/editor.h"

namespace {

using Attribute = QInputMethodEvent::Attribute;

// Colours that nothing else on the screen has.
const QColor kSelectedBack(200, 200, 240);
const QColor kSelectedText(170, 0, 0);  // reddish
const QColor kUnderline(0, 150, 0);

// Columns, both ends included, and the number of matching pixels. When none matches, PixelsWhere
// leaves `left` at the image's width and `right` at -1.
struct Span {
    int left = 0;
    int right = 0;
    int count = 0;
};

template <class Test>
Span PixelsWhere(const QImage& image, Test test) {
    Span span{image.width(), -1, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!test(image.pixelColor(x, y))) continue;
            span = {std::min(span.left, x), std::max(span.right, x), span.count + 1};
        }
    }
    return span;
}

Span PixelsOf(const QImage& image, const QColor& color) {
    return PixelsWhere(image, [&](const QColor& pixel) { return pixel == color; });
}

// The edges of glyphs blend their colour with the background.
bool Reddish(const QColor& pixel) {
    // Halfway between kSelectedText and kSelectedBack lies (185, 100, 120), which passes: 185
    // exceeds both 160 and 180. The plain background does not, as 200 is below 260.
    return pixel.red() > pixel.green() + 60 && pixel.red() > pixel.blue() + 60;
}

void Send(const QString& text, QList<Attribute> attributes) {
    QInputMethodEvent event(text, attributes);
    QApplication::sendEvent(QApplication::focusObject(), &event);
    Settle();
}

void SendConverting(const QString& text, int start, int length) {
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    underlined.setUnderlineColor(kUnderline);
    QTextCharFormat selected;
    selected.setBackground(kSelectedBack);
    selected.setForeground(kSelectedText);
    const auto size = static_cast<int>(text.size());
    // The clause's format follows the underline's and overlaps it. A cursor of length 1 is
    // visible; 0 would hide it.
    Send(text, {{QInputMethodEvent::TextFormat, 0, size, underlined},
                {QInputMethodEvent::TextFormat, start, length, selected},
                {QInputMethodEvent::Cursor, start, 1, {}}});
}

void SendConverting(int start, int length) {
    SendConverting("今日は雨です", start, length);
}

QRect BoundsOf(const QImage& image, const QColor& color) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first match starts the
            // bounds; without a match they stay null.
            if (image.pixelColor(x, y) == color) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

void ExpectConvertedClausesShown(QWidget& surface) {
    ASSERT_NE(QApplication::focusObject(), nullptr);
    std::optional<QRect> told;  // the last cursor of which the input method heard, on `surface`
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    // The connection ends with this object, so the lambda cannot run after the locals it captures
    // are gone.
    const QObject listening;  // until any return
    QObject::connect(&inputMethod, &QInputMethod::cursorRectangleChanged, &listening, [&] {
        const QRect rect = inputMethod.cursorRectangle().toRect();
        // mapFrom() gives the window's origin as seen from the surface: for a surface at (10, 40)
        // it is (-10, -40), and a cursor at (60, 45) becomes (50, 5).
        told = rect.translated(surface.mapFrom(surface.window(), QPoint()));
    });

    Send("きょうはあめです", {{QInputMethodEvent::Cursor, 8, 1, {}}});
    int lastLeft = -1;
    // The six characters split into 今日は and 雨です.
    for (const auto& [start, length] : {std::pair{0, 3}, std::pair{3, 3}}) {
        SCOPED_TRACE(start);
        // Forgets earlier notices, so that each clause must cause its own.
        told.reset();
        SendConverting(start, length);
        const QImage image = surface.grab().toImage();
        const Span selected = PixelsOf(image, kSelectedBack);
        ASSERT_GT(selected.count, 0);
        // The initial -1 lets the first clause begin at column 0; the second must start further
        // right.
        EXPECT_GT(selected.left, lastLeft);
        const Span ink = PixelsWhere(image, Reddish);
        EXPECT_GT(ink.count, 0);
        EXPECT_GE(ink.left, selected.left);
        EXPECT_GT(PixelsOf(image, kUnderline).count, 0);
        ASSERT_TRUE(told.has_value());
        // The caret may cover the first pixels of the clause.
        EXPECT_NEAR(told->left(), selected.left, told->width() + 1);
        lastLeft = selected.left;
    }
}

ShownClause SendClause(QWidget& surface, const QString& text, int start, int length) {
    SendConverting(text, start, length);
    const QRect cursor = QGuiApplication::inputMethod()->cursorRectangle().toRect();
    return {BoundsOf(surface.grab().toImage(), kSelectedBack),
            cursor.translated(surface.mapFrom(surface.window(), QPoint()))};
}
