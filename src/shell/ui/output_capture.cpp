#include "shell/ui/output_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include "base/code_page.h"
#include "platform/input_block.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "shell/model/tool_output.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/text_window.h"

namespace {

// Painting after every piece would take longer than all the rest.
constexpr std::chrono::milliseconds kRepaintInterval{50};
constexpr std::size_t kPieceSize = 65'536;
// A tool that goes on without its pipe is asked to end after this, and made to after twice as long.
constexpr std::chrono::milliseconds kGraceTime{1'000};

// The tool writes its output and its errors into it, and blocks while the program reads nothing.
class OutputPipe {
public:
    OutputPipe() {
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) ends_ = {-1, -1};
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;
    ~OutputPipe() {
        CloseWriteEnd();
        CloseReadEnd();
    }

    bool IsOpen() const { return ends_[0] >= 0; }
    int ReadEnd() const { return ends_[0]; }
    int WriteEnd() const { return ends_[1]; }
    // Without its own copy of the write end, the program sees the end when the tool closes its
    // copies.
    void CloseWriteEnd() { Close(ends_[1]); }
    void CloseReadEnd() { Close(ends_[0]); }

private:
    static void Close(int& end) {
        if (end >= 0) close(std::exchange(end, -1));
    }

    std::array<int, 2> ends_{};
};

// Escape, in any window while no message waits, stops the capture.
class EscapeWatch : public QObject {
public:
    EscapeWatch() { qApp->installEventFilter(this); }
    bool Pressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
            QApplication::activeModalWidget() != nullptr)
            return false;
        // Accepting the override makes the key come as a press.
        event->accept();
        if (type == QEvent::KeyPress) pressed_ = true;
        return true;
    }

private:
    bool pressed_ = false;
};

// Shown in the first pane while the capture lasts.
class CaptureNote {
public:
    CaptureNote() : bar_(&MainFrame().StatusBar()) {
        bar_->SetPaneTextCached(
            Pane::Message, Tr("Reading the tool's output. Esc stops the tool.",
                              "ツールの出力を取り込んでいます。Esc キーでツールを終了します。"));
    }
    CaptureNote(const CaptureNote&) = delete;
    CaptureNote& operator=(const CaptureNote&) = delete;
    ~CaptureNote() {
        if (bar_ != nullptr) bar_->SetPaneTextCached(Pane::Message, {});
    }

private:
    QPointer<CMainStatusBar> bar_;
};

// Reads no more than the document can take, and nothing while a message about it waits. True when
// the pipe ended; false when the document was full or closed, Escape was pressed, or the pipe
// could not be read.
bool ReadPipeToDocument(int pipe, TextDocument& document) {
    const std::shared_ptr<Document> keepAlive = document.shared_from_this();
    const auto append = [&document](std::string_view text) {
        if (!document.IsOpen()) return false;
        // A line that was held back whole may bring more than the room: what fits goes in first,
        // so that the document is full when the message says so.
        const auto room = static_cast<std::size_t>(std::max(document.OutputRoom(), 0));
        if (text.size() > room) {
            std::string_view fits = CutAtCharacter(text, room);
            if (fits.ends_with('\r')) fits.remove_suffix(1);
            if (!fits.empty() && !document.AppendOutput(fits)) return false;
            text.remove_prefix(fits.size());
        }
        return text.empty() || document.AppendOutput(text);
    };
    const InputBlock inputBlock;
    const EscapeWatch escape;
    const CaptureNote note;
    const WaitCursor waitCursor;
    ToolOutputFilter filter;
    std::string piece;
    QDeadlineTimer nextRepaint(kRepaintInterval);
    for (;;) {
        pollfd ready{pipe, POLLIN, 0};
        const int found = poll(&ready, 1, static_cast<int>(nextRepaint.remainingTime()));
        if (found < 0 && errno != EINTR) return false;
        if (found > 0) {
            // Each line end may become two bytes, and a byte held back comes before them.
            const int room = std::max(1, (document.OutputRoom() - 1) / 2);
            piece.resize(std::min(kPieceSize, static_cast<std::size_t>(room)));
            const ssize_t got = read(pipe, piece.data(), piece.size());
            if (got == 0) break;
            if (got < 0 && errno != EINTR && errno != EAGAIN) return false;
            if (got > 0) {
                piece.resize(static_cast<std::size_t>(got));
                if (!append(filter.Convert(piece))) return false;
            }
        }
        if (nextRepaint.hasExpired()) {
            if (!PumpMessages() || escape.Pressed() || !document.IsOpen()) return false;
            nextRepaint.setRemainingTime(kRepaintInterval);
        }
    }
    append(filter.Finish());
    return true;
}

// A tool whose output ended may go on; one that lost its reader is ended, with all that it
// started, if it does not end of itself.
void LetGo(std::unique_ptr<QProcess> process, bool end) {
    if (process->state() == QProcess::NotRunning) return;
    QProcess* tool = process.release();
    tool->setParent(qApp);
    QObject::connect(tool, &QProcess::finished, tool, &QObject::deleteLater);
    if (!end) return;
    const auto signal = [tool, group = static_cast<pid_t>(tool->processId())](int number) {
        if (tool->state() != QProcess::NotRunning && kill(-group, number) != 0) kill(group, number);
    };
    QTimer::singleShot(kGraceTime, tool, [signal] { signal(SIGTERM); });
    QTimer::singleShot(2 * kGraceTime, tool, [signal] { signal(SIGKILL); });
}

}  // namespace

bool RunWithCapturedOutput(std::unique_ptr<QProcess> process) {
    OutputPipe pipe;
    if (!pipe.IsOpen()) return false;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Only what is safe between fork and exec. Its own group lets the tool be ended with the
    // programs that it starts.
    process->setChildProcessModifier([output = pipe.WriteEnd()] {
        setpgid(0, 0);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            // The pipe may have been given the number of a stream that was closed.
            if (output == stream) {
                fcntl(stream, F_SETFD, 0);
            } else {
                dup2(output, stream);
            }
        }
    });
    process->start();
    pipe.CloseWriteEnd();
    if (!process->waitForStarted()) return false;
    Document* document = g_textTemplate->NewDocument();
    const bool ended = document != nullptr &&
                       ReadPipeToDocument(pipe.ReadEnd(), static_cast<TextDocument&>(*document));
    pipe.CloseReadEnd();
    LetGo(std::move(process), !ended);
    return document != nullptr;
}
