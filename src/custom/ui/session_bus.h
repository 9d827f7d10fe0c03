// The editor on the user's bus: the automation object, and the way by which a file opened from the
// desktop reaches the editor that is running already.
#pragma once

#include <QByteArray>
#include <QObject>
#include <string>

// Joins the bus once the event loop runs, so that start-up does not wait for it. Without a bus, or
// when another editor has the name, the program runs without.
void StartAutomation();

// For a second process, which needs only a `QCoreApplication`. False when no editor took the file.
bool HandToRunningEditor(const std::string& path);

class ShellRequests : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "VARNO.SHELL")

public:
    using QObject::QObject;

public slots:
    // The path comes as bytes, since a file's name need not be UTF-8. The file opens after the
    // reply, as soon as the program is not busy.
    void Open(const QByteArray& path);
};
