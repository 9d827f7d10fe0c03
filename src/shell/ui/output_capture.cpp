#include "shell/ui/output_capture.h"

#include <QApplication>
#include <QDeadlineTimer>

#include "platform/input_block.h"
#include "platform/messages.h"
#include "shell/model/tool_output.h"
#include "shell/ui/application.h"
#include "shell/ui/text_window.h"

namespace {

// Painting after every piece would take longer than all the rest.
constexpr std::chrono::milliseconds kRepaintInterval{50};

void ReadPipeToDocument(QProcess& process, TextDocument& document) {
    const std::shared_ptr<Document> keepAlive = document.shared_from_this();
    const auto append = [&document](const std::string& text) {
        return document.IsOpen() && (text.empty() || document.AppendOutput(text));
    };
    const InputBlock inputBlock;
    const WaitCursor waitCursor;
    ToolOutputFilter filter;
    QDeadlineTimer nextRepaint(kRepaintInterval);
    while (process.state() == QProcess::Running || process.bytesAvailable() > 0) {
        if (process.bytesAvailable() == 0) {
            process.waitForReadyRead(static_cast<int>(nextRepaint.remainingTime()));
        }
        const QByteArray piece = process.readAll();
        if (!append(filter.Convert({piece.begin(), piece.end()}))) return;
        if (nextRepaint.hasExpired()) {
            if (!PumpMessages()) return;
            nextRepaint.setRemainingTime(kRepaintInterval);
        }
    }
    append(filter.Finish());
}

// A process that is still writing ends as it would in any broken pipeline; it is not killed.
void LetGo(std::unique_ptr<QProcess> process) {
    if (process->state() == QProcess::NotRunning) return;
    process->closeReadChannel(QProcess::StandardOutput);
    QObject::connect(process.get(), &QProcess::finished, process.get(), &QObject::deleteLater);
    process.release()->setParent(qApp);
}

}  // namespace

bool RunWithCapturedOutput(std::unique_ptr<QProcess> process) {
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start();
    if (!process->waitForStarted()) return false;
    Document* document = g_textTemplate->NewDocument();
    if (document != nullptr) ReadPipeToDocument(*process, static_cast<TextDocument&>(*document));
    LetGo(std::move(process));
    return document != nullptr;
}
