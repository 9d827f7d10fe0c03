#include "platform/input_window.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <algorithm>

#include "platform/drawing.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

constexpr int kDragInterval = 50;

bool IsEditingControl(char32_t character) {
    return character == '\b' || character == '\t' || character == '\r';
}

// Platforms differ in the texts that they give with these keys.
QString TextOfKey(const QKeyEvent& event) {
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
        case Qt::Key_Backspace:
            return "\b";
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return ctrl ? "" : "\t";
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ctrl ? "" : "\r";
        default:
            break;
    }
    const QString text = event.text();
    return ctrl && !(text.size() == 1 && IsEditingControl(text[0].unicode())) ? QString() : text;
}

}  // namespace

InputWindow::InputWindow(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);

    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        caretLit_ = !caretLit_;
        InvalidateCaret();
    });
    dragTimer_.setInterval(kDragInterval);
    connect(&dragTimer_, &QTimer::timeout, this, [this] {
        if (!viewport()->rect().contains(*dragPoint_)) OnDragTo(*dragPoint_);
    });
}

void InputWindow::PaintCaret(QPainter& painter, ColorRef text, ColorRef background) const {
    if (!composition_.text.isEmpty()) {
        const CaretShape shape = GetCaretShape();
        QTextLayout layout;
        LayOutComposition(layout, shape.font);
        const QTextLine line = layout.lineAt(0);
        painter.fillRect(
            QRectF(shape.rect.topLeft(), QSizeF(line.naturalTextWidth(), shape.rect.height())),
            ToQColor(background));
        painter.setPen(ToQColor(text));
        // Its foot stands on the caret's.
        layout.draw(&painter, QPointF(shape.rect.left(), shape.rect.bottom() + 1 - line.height()));
    }
    if (caretLit_) InvertRect(painter, CaretRect());
}

void InputWindow::LayOutComposition(QTextLayout& layout, const QFont& font) const {
    layout.setText(composition_.text);
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(composition_.formats);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

QRect InputWindow::CaretRect() const {
    const CaretShape shape = GetCaretShape();
    if (composition_.text.isEmpty()) return shape.rect;
    QTextLayout layout;
    LayOutComposition(layout, shape.font);
    return shape.rect.translated(qRound(layout.lineAt(0).cursorToX(composition_.cursor)), 0);
}

// The whole row, since the caret may have had another shape, or a composition before it.
void InputWindow::InvalidateCaret() {
    const QRect caret = GetCaretShape().rect;
    viewport()->update(0, caret.top(), viewport()->width(), caret.height());
}

void InputWindow::OnCaretPlaced(CaretLook look) {
    caretLook_ = look;
    RestartBlinking();
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void InputWindow::HideCaret() {
    caretHidden_ = true;
    RestartBlinking();
}

void InputWindow::ShowCaret() {
    caretHidden_ = false;
    RestartBlinking();
}

void InputWindow::RestartBlinking() {
    caretLit_ = hasFocus() && !caretHidden_ && caretLook_ == CaretLook::Blinking &&
                (composition_.text.isEmpty() || composition_.cursorShown);
    const int interval = QApplication::cursorFlashTime() / 2;
    if (caretLit_ && interval > 0) {
        blinkTimer_.start(interval);
    } else {
        blinkTimer_.stop();
    }
    InvalidateCaret();
}

void InputWindow::focusInEvent(QFocusEvent* /*event*/) {
    ShowCaret();
}

void InputWindow::focusOutEvent(QFocusEvent* /*event*/) {
    composition_ = {};
    EndDrag();
    RestartBlinking();
}

void InputWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier)) return event->ignore();
    if (OnKeyDown(event->key(), event->modifiers())) return;
    const QString text = TextOfKey(*event);
    if (text.isEmpty()) return event->ignore();
    TypeText(text, event->modifiers());
}

void InputWindow::TypeText(const QString& text, Qt::KeyboardModifiers modifiers) {
    for (const char32_t character : text.toStdU32String()) {
        if (QChar::category(character) == QChar::Other_Control && !IsEditingControl(character)) {
            continue;
        }
        if (const auto code = EncodeChar(character, TypedCodePage())) {
            std::string bytes;
            AppendCharCode(bytes, *code);
            OnChar(bytes, modifiers);
        } else {
            Beep();
        }
    }
}

void InputWindow::inputMethodEvent(QInputMethodEvent* event) {
    Composition composition{.text = event->preeditString()};
    const int size = static_cast<int>(composition.text.size());
    composition.cursor = size;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            composition.cursor = std::clamp(attribute.start, 0, size);
            composition.cursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const int start = std::clamp(attribute.start, 0, size);
            const int length = std::clamp(attribute.length, 0, size - start);
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (length > 0 && format.isValid()) composition.formats.append({start, length, format});
        }
    }
    if (composition.formats.isEmpty()) {
        QTextCharFormat underlined;
        underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        composition.formats.append({0, size, underlined});
    }
    composition_ = std::move(composition);

    TypeText(event->commitString(), Qt::NoModifier);
    if (!composition_.text.isEmpty()) ScrollToCaret();
    RestartBlinking();
    // The input method opens its candidates beside the cursor, which follows the clause being
    // converted.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant InputWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle) return CaretRect().translated(viewport()->pos());
    if (query == Qt::ImFont) return GetCaretShape().font;
    return QAbstractScrollArea::inputMethodQuery(query);
}

void InputWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    if (!composition_.text.isEmpty()) QGuiApplication::inputMethod()->commit();
    dragPoint_ = event->position().toPoint();
    dragTimer_.start();
    OnPress(*dragPoint_, event->modifiers());
}

void InputWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (!OnDoubleClick(event->position().toPoint(), event->modifiers())) {
        mousePressEvent(event);
    }
}

void InputWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragPoint_) return;
    dragPoint_ = event->position().toPoint();
    const bool inside = viewport()->rect().contains(*dragPoint_);
    viewport()->setCursor(inside ? Qt::IBeamCursor : Qt::ArrowCursor);
    OnDragTo(*dragPoint_);
}

void InputWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) EndDrag();
}

void InputWindow::EndDrag() {
    dragPoint_.reset();
    dragTimer_.stop();
    viewport()->setCursor(Qt::IBeamCursor);
}
