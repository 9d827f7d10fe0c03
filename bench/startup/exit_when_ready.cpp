// Linked into a program, this ends it once its main window has been painted at its full size.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

namespace {

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window =
            event->type() == QEvent::Paint ? qobject_cast<QMainWindow*>(watched) : nullptr;
        if (window != nullptr && window->width() == window->screen()->availableSize().width()) {
            QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
        }
        return false;
    }
};

void Watch() {
    QCoreApplication::instance()->installEventFilter(
        new PaintWatcher(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
