/*
 * Turns Qt's key, input-method and mouse events into calls of the virtual methods that a derived
 * window supplies, and paints the caret and the uncommitted text. Keys and committed text meet in
 * `TypeText`, which hands characters one by one to `OnChar`. Uncommitted text is parsed once into
 * `composition_`, from which painting, caret placement and scrolling all work. Repaints go by
 * rows, so `InvalidateCaret` must run while the old state still stands, and again, through
 * `RestartBlinking`, after the change.
 */
#include "platform/input_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTextCharFormat>
#include <algorithm>

#include "platform/drawing.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

constexpr int kDragInterval = 50;
// From here on, a character that the code page lacks is taken to be wide.
constexpr char32_t kFirstWideChar = 0x1100;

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
    // With Ctrl held, text counts only if it is a single editing control: a "\b" that a platform
    // gives for Ctrl+H is typed, while the 0x01 of Ctrl+A becomes empty, and `keyPressEvent` then
    // ignores the key.
    return ctrl && !(text.size() == 1 && IsEditingControl(text[0].unicode())) ? QString() : text;
}

}  // namespace

InputWindow::InputWindow(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt no longer clears the viewport before a paint, so the derived window has to cover every
    // pixel of the area it is asked to paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);

    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        caretLit_ = !caretLit_;
        InvalidateCaret();
    });
    dragTimer_.setInterval(kDragInterval);
    connect(&dragTimer_, &QTimer::timeout, this, [this] {
        // The point is read without a check, which holds because the timer runs only while
        // `dragPoint_` is set. Inside the viewport the mouse's own moves suffice.
        if (!viewport()->rect().contains(*dragPoint_)) OnDragTo(*dragPoint_);
    });
}

void InputWindow::PaintCaret(QPainter& painter, ColorRef text, ColorRef background) const {
    if (!composition_.text.isEmpty()) PaintComposition(painter, text, background);
    if (caretLit_) InvertRect(painter, CaretRect());
}

void InputWindow::PaintComposition(QPainter& painter, ColorRef text, ColorRef background) const {
    const QFont font = GetCaretShape().font;
    const QFontMetrics metrics(font);
    const std::vector<QRect> boxes = PlaceComposition(composition_.chars);
    painter.save();
    painter.setFont(font);
    for (std::size_t k = 0; k < composition_.chars.size(); ++k) {
        const QRect& box = boxes[k];
        if (box.isEmpty()) continue;
        QTextCharFormat format;
        // Formats may overlap; a later one wins where both set the same property. With characters
        // starting at 0, 1 and 3, a range of start 1 and length 2 covers just the middle one, as 3
        // < 3 fails.
        for (const QTextLayout::FormatRange& range : composition_.formats) {
            const int start = composition_.starts[k];
            if (range.start <= start && start < range.start + range.length)
                format.merge(range.format);
        }
        const bool ownBack = format.hasProperty(QTextFormat::BackgroundBrush);
        const QColor ink = format.hasProperty(QTextFormat::ForegroundBrush)
                               ? format.foreground().color()
                               : ToQColor(text);
        painter.fillRect(box, ownBack ? format.background().color() : ToQColor(background));
        // Its foot stands on the caret's.
        const int baseline = box.bottom() + 1 - metrics.descent();
        painter.setPen(ink);
        painter.drawText(QPoint(box.left(), baseline), composition_.chars[k].text);
        if (format.underlineStyle() != QTextCharFormat::NoUnderline) {
            const QColor line = format.underlineColor().isValid() ? format.underlineColor() : ink;
            // At least one pixel below the baseline, but no lower than the box's last row: with a
            // bottom of 35 and a descent of 3 the baseline is 33, and an underline position of 4
            // gives min(37, 35) = 35.
            const int y = std::min(baseline + std::max(metrics.underlinePos(), 1), box.bottom());
            painter.fillRect(QRect(box.left(), y, box.width(), std::max(metrics.lineWidth(), 1)),
                             line);
        }
    }
    painter.restore();
}

std::vector<QRect> InputWindow::PlaceComposition(std::span<const ComposedChar> chars) const {
    const CaretShape shape = GetCaretShape();
    const QFontMetrics metrics(shape.font);
    std::vector<QRect> boxes;
    QPoint at = shape.rect.topLeft();
    for (const ComposedChar& composed : chars) {
        // A character without bytes types nothing and so takes no room. From x = 40, widths of 8,
        // 0 and 16 give boxes at 40, 48 and 48, and the closing one at 64.
        const int width = composed.bytes.empty() ? 0 : metrics.horizontalAdvance(composed.text);
        boxes.emplace_back(at, QSize(width, shape.rect.height()));
        at.rx() += width;
    }
    boxes.emplace_back(at, QSize(0, shape.rect.height()));
    return boxes;
}

int InputWindow::Composition::CharAt(int index) const {
    // An index inside a surrogate pair goes to the next character: with `starts` of 0, 1 and 3,
    // index 2 gives 2. Index 4, behind the text, gives 3, the count of characters, which is the
    // place of the closing box of `PlaceComposition`.
    return static_cast<int>(std::ranges::lower_bound(starts, index) - starts.begin());
}

QRect InputWindow::CaretRect() const {
    const CaretShape shape = GetCaretShape();
    if (composition_.text.isEmpty()) return shape.rect;
    const std::vector<QRect> boxes = PlaceComposition(composition_.chars);
    const QRect& box = boxes[static_cast<std::size_t>(composition_.CharAt(composition_.cursor))];
    return {box.topLeft(), shape.rect.size()};
}

void InputWindow::RevealComposition() {
    const std::vector<QRect> boxes = PlaceComposition(composition_.chars);
    std::vector<QRect> areas;
    if (const auto clause = composition_.clause) {
        // The last area wins, so the order runs from the clause's end, through its beginning, to
        // the cursor. `second` lies behind the clause and is at least 1, because a highlighted
        // range is never empty.
        areas.push_back(boxes[static_cast<std::size_t>(clause->second - 1)]);
        areas.push_back(boxes[static_cast<std::size_t>(clause->first)]);
    }
    areas.push_back(CaretRect());
    ScrollIntoView(areas);
}

// Every row of the composition, and the whole of the caret's, since the caret may have had another
// shape.
void InputWindow::InvalidateCaret() {
    const int width = viewport()->width();
    const QRect caret = GetCaretShape().rect;
    QRegion rows(0, caret.top(), width, caret.height());
    if (!composition_.text.isEmpty()) {
        for (const QRect& box : PlaceComposition(composition_.chars))
            rows += QRect(0, box.top(), width, box.height());
    }
    viewport()->update(rows);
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
    // The flash time covers a lit and a dark half: 1000 ms gives a change each 500. With a time of
    // 0 or less the timer stops and the caret stays lit.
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
    // Must come before `composition_` is emptied, or the rows it filled would be unknown and keep
    // the old text.
    InvalidateCaret();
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

InputWindow::Composition InputWindow::ReadComposition(const QInputMethodEvent& event) const {
    Composition composition{.text = event.preeditString()};
    const int size = static_cast<int>(composition.text.size());
    composition.cursor = size;
    std::vector<QTextLayout::FormatRange> highlighted;
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            composition.cursor = std::clamp(attribute.start, 0, size);
            composition.cursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const int start = std::clamp(attribute.start, 0, size);
            // Keeps the range inside the text: with a size of 5, start 3 and length 9 become 3 and
            // 2.
            const int length = std::clamp(attribute.length, 0, size - start);
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (length == 0 || !format.isValid()) continue;
            composition.formats.append({start, length, format});
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                highlighted.push_back(composition.formats.back());
        }
    }
    if (composition.formats.isEmpty()) {
        QTextCharFormat underlined;
        underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        composition.formats.append({0, size, underlined});
    }

    int start = 0;
    for (const char32_t character : composition.text.toStdU32String()) {
        ComposedChar& composed =
            composition.chars.emplace_back(ComposedChar{QString::fromUcs4(&character, 1), {}});
        // Formats and the cursor count UTF-16 units, so a character stored as a surrogate pair
        // moves `start` on by 2.
        composition.starts.push_back(start);
        start += static_cast<int>(composed.text.size());
        // It keeps its entry, without bytes, so that `chars`, `starts` and the boxes stay in step.
        if (QChar::category(character) == QChar::Other_Control) continue;
        if (const auto code = EncodeChar(character, TypedCodePage())) {
            AppendCharCode(composed.bytes, *code);
        } else {
            composed.bytes.assign(character >= kFirstWideChar ? 2 : 1, '?');
        }
    }

    // The input method shows the clause in colours of its own; the one that holds the cursor.
    const auto holdsCursor = [&composition](const QTextLayout::FormatRange& range) {
        return range.start <= composition.cursor && composition.cursor < range.start + range.length;
    };
    if (!highlighted.empty()) {
        // With the cursor in no highlighted range, as when it stands at 6 behind one from 2 to 4,
        // the first range is taken.
        const auto found = std::ranges::find_if(highlighted, holdsCursor);
        const QTextLayout::FormatRange& range =
            found != highlighted.end() ? *found : highlighted[0];
        composition.clause = {composition.CharAt(range.start),
                              composition.CharAt(range.start + range.length)};
    }
    return composition;
}

void InputWindow::inputMethodEvent(QInputMethodEvent* event) {
    Composition composition = ReadComposition(*event);
    // The input method may tell the same again, after the user has scrolled away.
    const bool moved = !composition.SameFocus(composition_) || !event->commitString().isEmpty();
    // Marks the old composition's rows; `RestartBlinking` below marks the new one's.
    InvalidateCaret();
    composition_ = std::move(composition);

    // The new composition is already in place, so a caret placed by `OnChar` is reported with it.
    // Typing comes before the reveal, since it may move the caret from which the composition is
    // laid out.
    TypeText(event->commitString(), Qt::NoModifier);
    if (moved && !composition_.text.isEmpty()) RevealComposition();
    RestartBlinking();
    // The input method opens its candidates beside the cursor, which follows the clause being
    // converted.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant InputWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    // `CaretRect` is in the viewport's coordinates, while Qt expects those of the widget itself.
    if (query == Qt::ImCursorRectangle) return CaretRect().translated(viewport()->pos());
    if (query == Qt::ImFont) return GetCaretShape().font;
    return QAbstractScrollArea::inputMethodQuery(query);
}

void InputWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    // Asked for before `OnPress`, which may move the caret, so that text committed at once lands
    // where it was composed.
    if (!composition_.text.isEmpty()) QGuiApplication::inputMethod()->commit();
    dragPoint_ = event->position().toPoint();
    dragTimer_.start();
    OnPress(*dragPoint_, event->modifiers());
}

void InputWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Qt sends this event in place of the second press. An unhandled one runs the whole press,
    // drag included; a handled one starts no drag.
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

// Also reached when the focus goes, since the release may then never arrive. Point and timer end
// together, as the timer's handler relies on the point.
void InputWindow::EndDrag() {
    dragPoint_.reset();
    dragTimer_.stop();
    viewport()->setCursor(Qt::IBeamCursor);
}
