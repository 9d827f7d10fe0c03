#include "platform/print_queue.h"

#include <QProcess>
#include <QRegularExpression>
#include <optional>

namespace {

// Qt leaves these questions unasked, so they are put to the print system's own tools, which answer
// in their untranslated words. Nothing, when a tool cannot be started or gives no answer in time.
std::optional<QString> Ask(const QString& tool, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    constexpr int kAnswerMs = 5000;
    if (!process.waitForStarted()) return std::nullopt;
    if (!process.waitForFinished(kAnswerMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

bool QueueTakesJobs(const QString& queue) {
    // Qt hands a job to the queue and does not say when it is refused. An instance of a queue,
    // "queue/name", is only a set of options for it.
    const QString name = queue.section('/', 0, 0);
    const std::optional<QString> answer = Ask("lpstat", {"-a", name});
    return !answer || answer->startsWith(name + " accepting requests");
}

QPageLayout::Orientation QueueOrientation(const QString& queue) {
    // The options of the queue and of its instance, with the user's own, as a job gets them.
    const std::optional<QString> options = Ask("lpoptions", {"-p", queue});
    if (!options) return QPageLayout::Portrait;
    // 4 is landscape, and 5 landscape turned the other way, which Qt does not tell apart.
    static const QRegularExpression kLandscape(R"((^|\s)orientation-requested=[45](\s|$))");
    return kLandscape.match(*options).hasMatch() ? QPageLayout::Landscape : QPageLayout::Portrait;
}
