/*
 * Gives a test a private X display, session bus and window manager, and drives programs on them
 * from outside through xdotool. The constructor starts the servers in order and stores their
 * addresses in the environment that later processes get. Long-lived processes stay in one list
 * until the destructor stops them, while a program run to its end leaves the list at once.
 */
#include "support/desktop/desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <stdexcept>

namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kPollMs = 20;

}  // namespace

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    // The condition is tried at least once, and one that already holds costs no sleep.
    for (const QDeadlineTimer deadline(kPatienceMs); !condition(); QThread::msleep(kPollMs)) {
        if (deadline.hasExpired()) throw std::runtime_error("waited in vain for " + what);
    }
}

Desktop::Desktop() {
    const QString home = QString::fromStdString(home_.Path());
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment_.insert(name, home);
    // Left in place, these could tie programs to the user's own session instead of the private
    // display.
    for (const char* name :
         {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER", "XAUTHORITY", "QT_IM_MODULE"}) {
        environment_.remove(name);
    }
    environment_.insert("LC_ALL", "C.UTF-8");
    // Xvfb picks a free display number and writes it to descriptor 1 when it is ready: "99"
    // becomes ":99". It must come first, as Spawn copies the environment as it stands.
    environment_.insert(
        "DISPLAY", ':' + FirstLine(Spawn("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp",
                                                  "-screen", "0", "1280x900x24"})));
    environment_.insert(
        "DBUS_SESSION_BUS_ADDRESS",
        FirstLine(Spawn("dbus-daemon", {"--session", "--nofork", "--print-address"})));
    // The line comes from openbox's startup command, so reading it means that the window manager
    // is up.
    FirstLine(Spawn("openbox", {"--startup", "echo ready"}));
}

Desktop::~Desktop() {
    // Last started, first stopped: the display goes after its clients.
    for (; !processes_.empty(); processes_.pop_back()) {
        processes_.back().terminate();
        processes_.back().waitForFinished();
    }
}

QString Desktop::FirstLine(QProcess& process) {
    WaitUntil(process.program().toStdString(), [&] {
        // No event loop runs here, so this call is what lets the output arrive.
        process.waitForReadyRead(kPollMs);
        return process.canReadLine();
    });
    return process.readLine().trimmed();
}

QString Desktop::Install(Program program) {
    const QString built = program == Program::English ? VARNO_PROGRAM : VARNO_JA_PROGRAM;
    QString copy = QString::fromStdString(home_.Path("bin/")) + QFileInfo(built).fileName();
    // QFile::copy() makes no folders; writing this file creates "bin/".
    home_.Write("bin/.keep", "");
    QFile::copy(built, copy);
    return copy;
}

QProcess& Desktop::Spawn(const QString& program, const QStringList& arguments) {
    // A list keeps its elements in place, so references and `editor_` stay valid as other
    // processes come and go.
    QProcess& process = processes_.emplace_back();
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(QString::fromStdString(home_.Path()));
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
    return process;
}

std::string Desktop::Run(const QString& program, const QStringList& arguments) {
    QProcess& process = Spawn(program, arguments);
    const bool succeeded = process.waitForFinished(kPatienceMs) &&
                           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    std::string output =
        (succeeded ? process.readAllStandardOutput() : process.readAllStandardError())
            .toStdString();
    processes_.pop_back();
    if (!succeeded) throw std::runtime_error(program.toStdString() + " failed: " + output);
    return output;
}

void Desktop::Launch(Program program, const QStringList& arguments) {
    editor_ = &Spawn(Install(program), arguments);
    WaitForWindow("Qiv Varno");
}

void Desktop::ExpectCleanExit() {
    ASSERT_TRUE(editor_->waitForFinished(kPatienceMs)) << "the editor is still running";
    EXPECT_EQ(editor_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor_->exitCode(), 0) << editor_->readAllStandardError().toStdString();
}

void Desktop::Keys(const QString& keys) {
    Run("xdotool", QStringList{"key", "--delay", "40"} + keys.split(' '));
}

void Desktop::Type(const QString& text) {
    Run("xdotool", {"type", "--delay", "20", "--", text});
}

void Desktop::WaitForWindow(const QString& title) {
    WaitUntil("the window " + title.toStdString(), [&] {
        // xdotool fails while no window has the focus; "|| true" keeps Run from throwing, and the
        // polling goes on.
        return Run("sh", {"-c", "xdotool getwindowfocus getwindowname || true"})
                   .find(title.toStdString()) != std::string::npos;
    });
}

void Desktop::WaitForFile(const std::string& name, const std::string& content) {
    try {
        WaitUntil(name, [&] { return home_.Read(name) == content; });
    } catch (const std::runtime_error&) {
        // Reads once more, so that the failure shows the actual content and not just the name.
        EXPECT_EQ(home_.Read(name), content);
        throw;
    }
}
