#include "platform/help.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/help_topics.h"

namespace {

// A Japanese glyph fills its em where a Latin letter fills half of it, so the Japanese guide takes
// the Japanese face at the size whose lines are as tall as the English guide's.
QFont JapaneseGuideFont() {
    const int englishHeight =
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    QFont font = CreateTableFont(TableFace::PGothic, 1);
    for (int pixels = 1; pixels <= englishHeight; ++pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() >= englishHeight) break;
    }
    return font;
}

// It belongs to the dialog that asked for help, if any, so that it takes input beside a modal one.
class HelpViewer : public QDialog {
public:
    explicit HelpViewer(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser) {
        setWindowTitle(Tr("Qiv Varno Help", "Qiv Varno ヘルプ"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        if (!g_englishMode) browser_->setFont(JapaneseGuideFont());
        layout->addWidget(browser_);
        layout->addWidget(buttons);
        resize(640, 560);
    }

    void ShowTopic(int context) {
        QUrl topic(g_englishMode ? "qrc:/help/guide.html" : "qrc:/help/guide_ja.html");
        topic.setFragment(HelpTopic(context));
        show();
        browser_->setSource(topic);
        raise();
        activateWindow();
    }

private:
    QTextBrowser* browser_;
};

class ContextHelpMode : public QObject {
public:
    explicit ContextHelpMode(std::function<void()> helpForWindow)
        : QObject(qApp), helpForWindow_(std::move(helpForWindow)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return EndContextHelp();
        }
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
        // Menus and buttons take their click as usual; their commands then see the mode.
        if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched) ||
            qobject_cast<QToolButton*>(watched)) {
            return false;
        }
        EndContextHelp();
        helpForWindow_();
        return true;
    }

private:
    std::function<void()> helpForWindow_;
};

QPointer<HelpViewer> g_viewer;
QPointer<ContextHelpMode> g_contextHelp;

}  // namespace

void ShowHelp(int context) {
    if (g_viewer != nullptr && g_viewer->parentWidget() != DialogOwner()) delete g_viewer;
    if (g_viewer == nullptr) g_viewer = new HelpViewer(DialogOwner());
    g_viewer->ShowTopic(context);
}

void BeginContextHelp(std::function<void()> helpForWindow) {
    EndContextHelp();
    g_contextHelp = new ContextHelpMode(std::move(helpForWindow));
    QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

bool InContextHelp() {
    return g_contextHelp != nullptr;
}

bool EndContextHelp() {
    if (g_contextHelp == nullptr) return false;
    QGuiApplication::restoreOverrideCursor();
    qApp->removeEventFilter(g_contextHelp);
    g_contextHelp->deleteLater();
    g_contextHelp = nullptr;
    return true;
}
