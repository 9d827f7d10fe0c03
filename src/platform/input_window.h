// What every window shares in which text is typed: a blinking caret, keys and input-method text as
// code-page bytes, and mouse drags that go on outside the window.
#pragma once

#include <QAbstractScrollArea>
#include <QTextLayout>
#include <QTimer>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/color.h"

class InputWindow : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit InputWindow(QWidget* parent);

    // A hidden caret comes back with the focus, or with `ShowCaret`, which also gives it its
    // current shape.
    void HideCaret();
    void ShowCaret();

protected:
    enum class CaretLook { Blinking, Hidden };

    // In the viewport. What the input method has not yet committed is shown from there on, in
    // `font`, with the formats that the input method gives to its parts.
    struct CaretShape {
        QRect rect;
        QFont font;
    };
    // A character that the input method has not yet committed, and its bytes as it would be typed.
    // One that the code page lacks has question marks in its cells, and a control character none.
    struct ComposedChar {
        QString text;
        std::string bytes;
    };

    // The first comes before the caret moves, the second after it.
    void InvalidateCaret();
    void OnCaretPlaced(CaretLook look);
    // The last step of painting; the colours are those of the input method's text.
    void PaintCaret(QPainter& painter, ColorRef text, ColorRef background) const;

    virtual CaretShape GetCaretShape() const = 0;
    // Where the characters would stand once committed, in the viewport: a box for each, as high as
    // the caret, and last an empty one behind them. By default they run on along the caret's line.
    virtual std::vector<QRect> PlaceComposition(std::span<const ComposedChar> chars) const;
    // Scrolls areas of the viewport into sight one after the other, as the caret is, so that where
    // they do not all fit the last is seen.
    virtual void ScrollIntoView(std::span<const QRect> areas) = 0;
    // A typed character that it lacks beeps.
    virtual CodePage TypedCodePage() const { return ActiveCodePage(); }
    // False for a key without a meaning, whose character then goes to `OnChar`.
    virtual bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
    // One whole character: a byte from the blank up, a pair, or one of "\b", "\t" and "\r".
    virtual void OnChar(std::string_view bytes, Qt::KeyboardModifiers modifiers) = 0;
    // The left button, at points of the viewport. While the pointer is outside, `OnDragTo` repeats.
    virtual void OnPress(QPoint point, Qt::KeyboardModifiers modifiers) = 0;
    virtual void OnDragTo(QPoint point) = 0;
    // False when it is just another press.
    virtual bool OnDoubleClick(QPoint /*point*/, Qt::KeyboardModifiers /*modifiers*/) {
        return false;
    }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the input method has not yet committed. Its cursor is where the input method works, such
    // as at the clause being converted; the input method may hide it.
    struct Composition {
        QString text;
        int cursor = 0;
        bool cursorShown = true;
        QList<QTextLayout::FormatRange> formats;
        std::vector<ComposedChar> chars;
        std::vector<int> starts;  // of each character in `text`
        // The characters of the clause being converted, if the input method shows one.
        std::optional<std::pair<int, int>> clause;

        // The character that begins at `index`, or the first behind it.
        int CharAt(int index) const;
        bool SameFocus(const Composition& other) const {
            return text == other.text && cursor == other.cursor && clause == other.clause;
        }
    };

    Composition ReadComposition(const QInputMethodEvent& event) const;
    void PaintComposition(QPainter& painter, ColorRef text, ColorRef background) const;
    // Keeps the composition's cursor and its clause in sight.
    void RevealComposition();
    QRect CaretRect() const;
    void RestartBlinking();
    void TypeText(const QString& text, Qt::KeyboardModifiers modifiers);
    void EndDrag();

    CaretLook caretLook_ = CaretLook::Blinking;
    bool caretHidden_ = false;
    bool caretLit_ = false;
    QTimer blinkTimer_;
    Composition composition_;

    std::optional<QPoint> dragPoint_;
    QTimer dragTimer_;
};
