#include "platform/print_queue.h"

#include <QProcess>

bool QueueTakesJobs(const QString& queue) {
    // Qt hands a job to the queue and does not say when it is refused, so the question is put to
    // the print system's own tool, in its untranslated words.
    QProcess status;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    status.setProcessEnvironment(environment);
    // An instance of a queue, "queue/name", is only a set of options for it.
    const QString name = queue.section('/', 0, 0);
    status.start("lpstat", {"-a", name});
    // Without an answer in time nothing is known, and the job goes to the queue as it would.
    constexpr int kAnswerMs = 5000;
    if (!status.waitForStarted()) return true;
    if (!status.waitForFinished(kAnswerMs)) {
        status.kill();
        status.waitForFinished();
        return true;
    }
    const QString answer = QString::fromLocal8Bit(status.readAllStandardOutput());
    return answer.startsWith(name + " accepting requests");
}
