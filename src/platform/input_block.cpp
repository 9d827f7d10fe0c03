/*
 * Works as an event filter on the whole application: an event either goes on to its receiver or is
 * ignored and swallowed, with the last dropped left press kept for `TakePress`.
 */
#include "platform/input_block.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// A count rather than a flag, since blocks may overlap.
int g_activeBlocks = 0;

// Input comes to a window first, and from there to one of its widgets.
bool BelongsTo(const QObject* receiver, const QWidget* window) {
    if (receiver == nullptr || window == nullptr) return false;
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    return widget != nullptr ? widget->window() == window : receiver == window->windowHandle();
}

}  // namespace

InputBlock::InputBlock(const QWidget* spared) : spared_(spared) {
    qApp->installEventFilter(this);
    ++g_activeBlocks;
}

InputBlock::~InputBlock() {
    --g_activeBlocks;
}

bool InputBlock::IsAnyActive() {
    return g_activeBlocks > 0;
}

bool InputBlock::TakePress(const QWidget* window) {
    // Any call forgets the press, even one in another window, so only the first question after it
    // can answer true.
    return BelongsTo(std::exchange(pressed_, nullptr), window);
}

bool InputBlock::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // A close that the program itself asks for is not spontaneous and goes through.
    const bool input = event->isInputEvent() || type == QEvent::Shortcut ||
                       type == QEvent::InputMethod || type == QEvent::Drop ||
                       (type == QEvent::Close && event->spontaneous());
    if (!input || QApplication::activeModalWidget() != nullptr || BelongsTo(receiver, spared_))
        return false;
    if (type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pressed_ = receiver;
    }
    event->ignore();
    return true;
}
