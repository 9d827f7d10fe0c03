/*
 * Starts a private cupsd on a socket in a temporary folder, gives it one default queue, and stops
 * it on destruction. The constructor looks for the installed pieces, then `Begin` writes the
 * configuration, points CUPS_SERVER at the socket, starts the scheduler and makes the queue with
 * `Run`. A failure on the way ends up as text in `missing_`, not as an exception.
 */
#include "support/window/print_server.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdlib>

#include "base/files.h"

namespace {

constexpr const char* kScheduler = "/usr/sbin/cupsd";
constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";

}  // namespace

PrintServer::PrintServer() {
    for (const char* needed : {kScheduler, kBackend, kDriver}) {
        if (!FileExists(needed)) {
            missing_ = std::string(needed) + " is not installed (Debian's cups and " +
                       "printer-driver-cups-pdf)";
            return;
        }
    }
    if (!Begin()) missing_ = "the print scheduler did not start: " + folder_.Read("error_log");
}

PrintServer::~PrintServer() {
    if (scheduler_.state() == QProcess::NotRunning) return;
    scheduler_.terminate();
    // Ten seconds to end by itself, then it is killed. The body runs before the members are
    // destroyed, so the scheduler is stopped while its folder still exists.
    if (!scheduler_.waitForFinished(10'000)) scheduler_.kill();
    scheduler_.waitForFinished(10'000);
}

bool PrintServer::Begin() {
    const std::string socket = folder_.Path("cups.sock");
    // The scheduler's own account reads the spooled documents.
    QFile::setPermissions(QString::fromStdString(folder_.Path()),
                          QFile::permissions(QString::fromStdString(folder_.Path())) |
                              QFile::ExeGroup | QFile::ExeOther);
    // Jobs keep their documents, so that a test can read what the program handed in.
    folder_.Write("cupsd.conf", "Listen " + socket +
                                    "\nLogLevel info\nPreserveJobFiles Yes\n"
                                    "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                    "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                                    "</Policy>\n");
    std::string files;
    for (const char* folder : {"spool", "cache", "state", "run"}) {
        QDir().mkpath(QString::fromStdString(folder_.Path(folder)));
    }
    const std::string root = folder_.Path();
    files += "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
             "/spool\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " + root +
             "/error_log\nAccessLog " + root + "/access_log\nPageLog " + root +
             "/page_log\nSandboxing Relaxed\n";
    // The scheduler runs filters under the account of its own; only root can give it one.
    if (geteuid() == 0) files += "User nobody\nGroup nogroup\n";
    folder_.Write("cups-files.conf", files);
    // Creates the log beforehand, so that the constructor has one to read even if the scheduler
    // stops before it writes any.
    folder_.Write("error_log", "");

    // Tools started by `Run` inherit this variable. Set later, lpadmin below would turn to the
    // machine's own scheduler.
    setenv("CUPS_SERVER", socket.c_str(), 1);
    scheduler_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "-f" keeps cupsd in the foreground, as a child that the destructor can end.
    scheduler_.start(kScheduler, {"-f", "-c", QString::fromStdString(folder_.Path("cupsd.conf")),
                                  "-s", QString::fromStdString(folder_.Path("cups-files.conf"))});
    if (!scheduler_.waitForStarted()) return false;
    // A started process does not listen yet; the socket file shows that it does. 200 waits of 50
    // ms give it ten seconds.
    for (int wait = 0; wait < 200 && !FileExists(socket); ++wait) QThread::msleep(50);
    if (!FileExists(socket)) return false;
    Run("lpadmin", {"-p", kQueue, "-v", "cups-pdf:/", "-P", kDriver, "-E"});
    Run("lpadmin", {"-d", kQueue});
    // The lpadmin results are not looked at; that the default queue is ours proves both calls.
    return Run("lpstat", {"-d"}).contains(kQueue);
}

QString PrintServer::Run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    process.waitForFinished(30'000);
    return QString::fromUtf8(process.readAll());
}

QStringList PrintServer::Documents() const {
    const QDir spool(QString::fromStdString(folder_.Path("spool")));
    QStringList documents;
    // The spool also holds a control file per job, which begins with "c". Job numbers are padded
    // with zeros, so the order of names is the order of jobs.
    for (const QString& name : spool.entryList({"d*"}, QDir::Files, QDir::Name)) {
        documents << spool.filePath(name);
    }
    return documents;
}
