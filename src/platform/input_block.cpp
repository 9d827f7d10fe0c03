#include "platform/input_block.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

InputBlock::InputBlock() {
    qApp->installEventFilter(this);
}

bool InputBlock::TakePress(const QWidget* window) {
    const QObject* pressed = std::exchange(pressed_, nullptr);
    return pressed != nullptr && window != nullptr && pressed == window->windowHandle();
}

bool InputBlock::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool input = event->isInputEvent() || type == QEvent::Shortcut ||
                       type == QEvent::InputMethod || type == QEvent::Drop ||
                       (type == QEvent::Close && event->spontaneous());
    if (!input || QApplication::activeModalWidget() != nullptr) return false;
    if (type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pressed_ = receiver;
    }
    event->ignore();
    return true;
}
