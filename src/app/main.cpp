#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <system_error>

#include "app/logout.h"
#include "app/qt_setup.h"
#include "app/usage.h"
#include "custom/ui/session_bus.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "shell/model/command_line.h"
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

class Application : public QApplication {
public:
    using QApplication::QApplication;

    // A command that runs out of memory, or of threads, is given up; the program and its documents
    // stay.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            ReportLackOfMemory();
        } catch (const std::system_error&) {
            ReportLackOfMemory();
        }
        return true;
    }

private:
    void ReportLackOfMemory() {
        QMetaObject::invokeMethod(
            this, [] { ShowMessage(Str::MemoryInsufficient); }, Qt::QueuedConnection);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::string text = AskedText(ParseCommandLine(arguments).asked); !text.empty()) {
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    int qtArgumentCount = 1;  // the command line is the editor's alone
    qInstallMessageHandler(ExitWithoutDisplay);
    const Application qt(qtArgumentCount, argv);
    qInstallMessageHandler(nullptr);
    SetUpQt();

    // The desktop entry passes any number of files, which go to the running editor if there is one.
    if (arguments.size() > 1 && arguments.front() == kDesktopSwitch) {
        arguments.erase(std::remove_if(arguments.begin() + 1, arguments.end(), HandToRunningEditor),
                        arguments.end());
        if (arguments.size() == 1) return EXIT_SUCCESS;
    }

    CQuenzApp app;
    app.InitInstance(ToPath(QApplication::applicationFilePath()), arguments);
    QObject::connect(&MainFrame(), &CMainFrame::Closed, [] { QApplication::exit(); });
    const LogoutWatch logout;
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
