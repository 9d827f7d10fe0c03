// Linked into a program, this ends it once its main window has been painted at its full size and
// the work queued until then is done. It writes the processor time that its main thread and that
// all its threads have taken until then, in seconds.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Idle is when the event loop is about to wait, with nothing left that it could do.
void ExitWhenIdle() {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [] {
                         std::printf("%.6f %.6f\n", Seconds(CLOCK_THREAD_CPUTIME_ID),
                                     Seconds(CLOCK_PROCESS_CPUTIME_ID));
                         std::fflush(stdout);
                         std::_Exit(EXIT_SUCCESS);
                     });
}

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window =
            event->type() == QEvent::Paint ? qobject_cast<QMainWindow*>(watched) : nullptr;
        if (!painted_ && window != nullptr &&
            window->width() == window->screen()->availableSize().width()) {
            painted_ = true;
            ExitWhenIdle();
        }
        return false;
    }

private:
    bool painted_ = false;
};

void Watch() {
    QCoreApplication::instance()->installEventFilter(
        new PaintWatcher(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
