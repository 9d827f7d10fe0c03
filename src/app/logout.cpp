/*
 * Saves modified documents when the session manager asks, and remembers in `agreed_` that the user
 * has consented. A later quit event then ends the event loop directly instead of closing the
 * window and asking again.
 */
#include "app/logout.h"

#include <QApplication>
#include <QSessionManager>

#include "shell/ui/main_frame.h"

LogoutWatch::LogoutWatch() {
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& logout) {
        if (!CommitData(logout.allowsInteraction())) logout.cancel();
    });
    qApp->installEventFilter(this);
}

bool LogoutWatch::CommitData(bool mayAsk) {
    agreed_ = mayAsk && MainFrame().SaveAllModified();
    // Without leave to ask, this returns true but `agreed_` stays false: the logout goes on, and a
    // later quit takes Qt's usual course.
    return agreed_ || !mayAsk;
}

bool LogoutWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != qApp || event->type() != QEvent::Quit || !agreed_) return false;
    // Leaves `exec`, after which `main` still runs `ExitInstance` and writes the settings.
    QApplication::exit();
    return true;
}
