/*
 * Filters the events of the whole application for as long as the object lives and passes on each
 * dialog at its Show event.
 */
#include "platform/shown_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <utility>

ShownDialogs::ShownDialogs(std::function<void(QDialog&)> shown) : shown_(std::move(shown)) {
    qApp->installEventFilter(this);
}

ShownDialogs::~ShownDialogs() {
    qApp->removeEventFilter(this);
}

bool ShownDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched)) shown_(*dialog);
    }
    // The dialog itself still has to get the event.
    return false;
}
