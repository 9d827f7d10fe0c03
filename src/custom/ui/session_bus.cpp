/*
 * Links editor processes over the D-Bus session bus. A running editor registers its two objects
 * and then its service name, while a second process calls Open on it and judges by the reply
 * whether the file was taken. Open only schedules the work, so the caller gets its reply before
 * the document is loaded.
 */
#include "custom/ui/session_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>
#include <chrono>

#include "base/language.h"
#include "base/paths.h"
#include "custom/ui/automation.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kService = "VARNO.AUTOINT";
constexpr const char* kAutomationObject = "/AutoInt";
// Each program takes only the files that its own desktop entry opens.
const char* ShellObject() {
    return g_englishMode ? "/Shell" : "/Shell/ja";
}
constexpr const char* kShellInterface = "VARNO.SHELL";

void JoinBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // The objects come first: a caller may be waiting for the name.
    bus.registerObject(kAutomationObject, new CAutoInt(&MainFrame()),
                       QDBusConnection::ExportAllSlots);
    bus.registerObject(ShellObject(), new ShellRequests(&MainFrame()),
                       QDBusConnection::ExportAllSlots);
    bus.registerService(kService);
}

void OpenWhenIdle(const std::string& path, std::chrono::milliseconds delay) {
    QTimer::singleShot(delay, &MainFrame(), [path] {
        // While the program is busy, each try arms a new timer of 200 ms, so the path waits for as
        // long as that lasts. The frame is the context of the timer, which is dropped if the frame
        // goes first.
        if (IsProgramBusy()) return OpenWhenIdle(path, 200ms);
        CMainFrame& frame = MainFrame();
        // Clears only the minimized bit, so that a maximized window comes back maximized.
        frame.setWindowState(frame.windowState() & ~Qt::WindowMinimized);
        frame.raise();
        frame.activateWindow();
        App().OpenDocumentFile(path);
    });
}

}  // namespace

void StartAutomation() {
    QTimer::singleShot(0, &MainFrame(), JoinBus);
}

bool HandToRunningEditor(const std::string& path) {
    constexpr int kPatienceMs = 5000;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, ShellObject(), kShellInterface, "Open");
    // Keeps the bus from launching a program for this name: only an editor that runs already may
    // answer.
    call.setAutoStartService(false);
    // The running editor may have another working directory, where a relative path would lead to a
    // different file.
    call << QByteArray::fromStdString(FullPath(path));
    // A missing name, a missing object or no answer within 5000 ms comes back as an error message,
    // which gives false.
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kPatienceMs).type() ==
           QDBusMessage::ReplyMessage;
}

void ShellRequests::Open(const QByteArray& path) {
    if (!path.isEmpty() && !path.contains('\0')) OpenWhenIdle(path.toStdString(), 0ms);
}
