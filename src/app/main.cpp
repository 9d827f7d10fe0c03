#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/qt_setup.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"

namespace {

// Without a display Qt writes many lines and aborts.
void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& /*text*/) {
    if (type != QtFatalMsg) return;
    std::fputs("varno: cannot open a display\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

// A command that runs out of memory is given up; the program and its documents stay.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            QMetaObject::invokeMethod(
                this, [] { ShowMessage(Str::MemoryInsufficient); }, Qt::QueuedConnection);
            return true;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int qtArgumentCount = 1;  // the command line is the editor's alone
    qInstallMessageHandler(ExitWithoutDisplay);
    const Application qt(qtArgumentCount, argv);
    qInstallMessageHandler(nullptr);
    SetUpQt();

    CQuenzApp app;
    app.InitInstance(ToPath(QApplication::applicationFilePath()), arguments);
    QObject::connect(&MainFrame(), &CMainFrame::Closed, [] { QApplication::exit(); });
    QObject::connect(&qt, &QApplication::commitDataRequest, &MainFrame(),
                     [](QSessionManager& logout) {
                         if (logout.allowsInteraction() && !MainFrame().SaveAllModified())
                             logout.cancel();
                     });
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
