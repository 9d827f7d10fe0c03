#include "shell/ui/output_capture.h"

#include <QApplication>
#include <QEventLoop>

#include "platform/input_block.h"
#include "platform/messages.h"
#include "shell/model/tool_output.h"
#include "shell/ui/application.h"
#include "shell/ui/text_window.h"

namespace {

void ReadPipeToDocument(QProcess& process, TextDocument& document) {
    const std::shared_ptr<Document> keepAlive = document.shared_from_this();
    const auto append = [&document](const std::string& text) {
        return document.IsOpen() && (text.empty() || document.AppendOutput(text));
    };
    InputBlock inputBlock;
    const WaitCursor waitCursor;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    ToolOutputFilter filter;
    do {
        if (process.bytesAvailable() == 0 && process.state() == QProcess::Running) loop.exec();
        const QByteArray piece = process.readAll();
        if (!append(filter.Convert({piece.begin(), piece.end()}))) return;
    } while (process.state() == QProcess::Running || process.bytesAvailable() > 0);
    append(filter.Finish());
}

// A process that is still writing ends as it would in any broken pipeline; it is not killed.
void LetGo(std::unique_ptr<QProcess> process) {
    if (process->state() == QProcess::NotRunning) return;
    process->closeReadChannel(QProcess::StandardOutput);
    process->setParent(qApp);
    QObject::connect(process.get(), &QProcess::finished, process.get(), &QObject::deleteLater);
    process.release();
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
