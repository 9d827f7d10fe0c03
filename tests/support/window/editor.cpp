/*
 * Runs the editor inside the test process. Qt is set up once and stays, while the editor object is
 * created by each start and dropped by each successful exit. Settling stands in for a running
 * event loop, so that posted work is done before a test looks.
 */
#include "support/window/editor.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "app/qt_setup.h"
#include "base/paths.h"

namespace {

void HideOffscreenNotes(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                        const QString& text) {
    if (!text.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

void StartQt() {
    if (qApp != nullptr) return;
    static const TempDir runtime;
    // QApplication reads the environment when it is built, so these settings must come before it.
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    qInstallMessageHandler(HideOffscreenNotes);
    // QApplication keeps references to these, so they must outlive it.
    static int argc = 1;
    static char name[] = "varno";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // it lives as long as the process
    SetUpQt();
    UseProgramFont();  // for the windows that tests make without the editor
}

void Settle() {
    // Idle work and deletions can post new events, which the next round handles.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The dispatcher emits this before it sleeps, and processEvents() does not sleep here.
        emit QAbstractEventDispatcher::instance()->aboutToBlock();
    }
}

RunningEditor::RunningEditor() {
    StartQt();
    setenv("XDG_CONFIG_HOME", home_.Path().c_str(), 1);
    ChangeCurrentDirectory(home_.Path());
}

RunningEditor::~RunningEditor() = default;

void RunningEditor::Start(const std::vector<std::string>& arguments, const std::string& program) {
    if (!Exit()) throw std::runtime_error("the editor refused to close");
    app_ = std::make_unique<CQuenzApp>();
    app_->InitInstance(
        !program.empty() ? program : home_.Path(g_englishMode ? "varno" : "varno-ja"), arguments);
    MainFrame().activateWindow();
    Settle();
}

bool RunningEditor::Exit() {
    if (app_ == nullptr) return true;
    // A refused close leaves `app_` in place, and Start then throws.
    if (!MainFrame().close()) return false;
    app_->ExitInstance();
    app_.reset();
    return true;
}
