/*
 * Drives the editor's widgets as a user would and answers the modal dialogs that come up on the
 * way. Widgets are found by their visible text, and keys go to what has the focus at that moment.
 * A modal dialog can block the call that opens it, so its handler is queued beforehand: the event
 * filter sees the dialog shown, a timer calls Answer, and Answer takes the handler at the front.
 * Lookups that fail throw, which inside a handler becomes a test failure.
 */
#include "support/window/editor_test.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <stdexcept>

#include "platform/command_widgets.h"
#include "res/strings.h"
#include "text/ui/document_save.h"

namespace {

// By value, as remove() changes its string; "&Save" and "Save" match.
bool Reads(QString shown, QString wanted) {
    return shown.remove('&') == wanted.remove('&');
}

[[noreturn]] void Missing(const QString& what) {
    throw std::runtime_error("not found: " + what.toStdString());
}

QWidget& Focus() {
    Settle();
    // A popup takes the keys before the focus widget. With neither, the focus widget that the
    // window remembers serves, then the window itself.
    if (QWidget* popup = QApplication::activePopupWidget()) return *popup;
    if (QWidget* focus = QApplication::focusWidget()) return *focus;
    QWidget* window = DialogOwner();
    return window->focusWidget() != nullptr ? *window->focusWidget() : *window;
}

QAction* FindItem(const QWidget& menu, Cmd id) {
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            // Code that updates a menu as it opens gets its signal, though no menu is shown.
            emit submenu->aboutToShow();
            if (QAction* found = FindItem(*submenu, id)) return found;
        }
        const auto* command = qobject_cast<CommandAction*>(action);
        if (command != nullptr && command->Id() == id) return action;
    }
    return nullptr;
}

}  // namespace

// GoogleTest finds this overload by its argument's type, and so prints a QString as text in
// failures.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

QWidget& FindWidget(const QWidget& window, const QString& label) {
    for (const QLabel* caption : window.findChildren<QLabel*>()) {
        // isVisibleTo() passes over captions on hidden pages, yet works before the window itself
        // is shown.
        if (caption->isVisibleTo(&window) && caption->buddy() && Reads(caption->text(), label))
            return *caption->buddy();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && Reads(button->text(), label)) return *button;
    }
    Missing(label);
}

QStringList LabelTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

void Fill(const QWidget& window, const QString& label, const QString& text) {
    QWidget& field = FindWidget(window, label);
    if (auto* combo = qobject_cast<QComboBox*>(&field); combo != nullptr && !combo->isEditable()) {
        const int index = combo->findText(text);
        if (index < 0) Missing(text);
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice.
        emit combo->activated(index);
        return;
    }
    auto* edit = field.inherits("QLineEdit") ? static_cast<QLineEdit*>(&field)
                                             : field.findChild<QLineEdit*>();
    // insert() replaces the selection and validates the result.
    edit->selectAll();
    edit->insert(text);
}

void Click(const QWidget& window, const QString& button) {
    Field<QAbstractButton>(window, button).click();
}

void ShowPage(const QWidget& sheet, const QString& title) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        if (Reads(tabs->tabText(i), title)) return tabs->setCurrentIndex(i);
    }
    Missing(title);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&Focus(), key, modifiers);
    Settle();
}

void Type(const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            // Focus() is asked anew for each character, as the one before may have moved the
            // focus. A newline goes as '\r', the Return key's character.
            QTest::keyClick(&Focus(), character == '\n' ? '\r' : character.toLatin1());
        } else {
            QInputMethodEvent event;
            event.setCommitString(character);
            QApplication::sendEvent(&Focus(), &event);
        }
    }
    Settle();
}

void ChooseFromMenu(Cmd id) {
    QAction* item = FindItem(*MainFrame().menuBar(), id);
    // Triggering a disabled action does nothing, so one counts as missing here.
    if (item == nullptr || !item->isEnabled())
        Missing(QString("enabled menu item %1").arg(static_cast<int>(id)));
    item->trigger();
    Settle();
}

void ClickMenuItem(QMenu& menu, const QString& item) {
    for (QAction* action : menu.actions()) {
        // The text after the tab is the shortcut: "&Copy\tCtrl+C" is found as "Copy".
        if (Reads(action->text().section('\t', 0, 0), item)) {
            const QPoint point = menu.actionGeometry(action).center();
            QTest::mouseMove(&menu, point);
            QTest::mouseClick(&menu, Qt::LeftButton, {}, point);
            Settle();
            return;
        }
    }
    Missing(item);
}

// Counting starts from the present value, so earlier beeps do not show. The application must
// already exist, as the filter is installed on it to see the events of other objects.
EditorTest::EditorTest() : beeps_(BeepCount()) {
    qApp->installEventFilter(this);
}

void EditorTest::TearDown() {
    EXPECT_EQ(expected_.size(), 0U) << "dialogs that never opened";
}

void EditorTest::ExpectDialog(std::function<void(QDialog&)> use) {
    expected_.push_back(std::move(use));
}

void EditorTest::ExpectMessage(const QString& text, QMessageBox::StandardButton answer) {
    ExpectDialog([=](QDialog& dialog) {
        // Another kind of dialog makes the cast throw std::bad_cast, which Answer reports.
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.text(), text);
        if (box.button(answer) == nullptr) Missing("that answer to " + box.text());
        box.button(answer)->click();
    });
}

void EditorTest::ReplaceFolderBeforeSave(const std::string& folder, const std::string& moved,
                                         const std::string& target, const std::string& file) {
    // The old name becomes a link to `target`, while the real folder lives on as `moved`. The two
    // expectations are queued in the order in which the dialogs must come.
    std::filesystem::rename(Home().Path(folder), Home().Path(moved));
    std::filesystem::create_directory_symlink(Home().Path(target), Home().Path(folder));
    ExpectMessage(Tr(Str::FolderReplaced).arg(FromPath(Home().Path(folder + "/" + file))));
    ExpectDialog([](QDialog& dialog) {
        // Nothing closes this dialog here; Answer rejects it afterwards.
        EXPECT_TRUE(LabelTexts(dialog).contains(Tr(kFolderReplacedReason)));
    });
}

void EditorTest::ExpectFileDialog(const std::string& name, std::function<void(QDialog&)> prepare) {
    ExpectDialog([=](QDialog& dialog) {
        if (prepare) prepare(dialog);
        // This is the object name of the line edit in Qt's own file dialog; a native dialog has no
        // such child.
        dynamic_cast<QFileDialog&>(dialog)
            .findChild<QLineEdit*>("fileNameEdit")
            ->setText(FromPath(name));
        dialog.accept();
    });
}

Document& EditorTest::Open(const std::string& name, std::string_view bytes,
                           const OpenRequest& request) {
    Document* document = App().OpenDocumentFile(Home().Write(name, bytes), request);
    if (document == nullptr) Missing(FromPath(name));
    Settle();
    return *document;
}

int EditorTest::Beeps() {
    // With `beeps_` at 2 and a count of 5 this returns 3 and keeps 5, so the next call counts from
    // there.
    return BeepCount() - std::exchange(beeps_, BeepCount());
}

bool EditorTest::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // The zero timer waits for the event loop, so the Show event is handled before the dialog is
    // answered. With the dialog as context, its destruction cancels the call.
    if (dialog != nullptr && dialog->isModal())
        QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    return false;
}

void EditorTest::Answer(QDialog& dialog) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    const std::string name = (box != nullptr ? box->text() : dialog.windowTitle()).toStdString();
    // A dialog that closed in the meantime uses up no expectation.
    if (!dialog.isVisible()) return;
    try {
        // `otherDialogs_` steps in when the queue is empty, and can do so repeatedly.
        if (expected_.empty() && otherDialogs_) expected_.push_back(otherDialogs_);
        if (expected_.empty()) throw std::runtime_error("not expected");
        // Taken off the queue before it runs: a handler may open another dialog, whose nested
        // Answer must find the next one in front.
        const std::function<void(QDialog&)> use = std::move(expected_.front());
        expected_.pop_front();
        dialog.activateWindow();
        QCoreApplication::processEvents();
        use(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "dialog \"" << name << "\": " << error.what();
    }
    // A dialog left open would keep its exec() from returning, and the test would hang.
    if (dialog.isVisible()) dialog.reject();
    // No window manager gives the focus back.
    if (QWidget* owner = dialog.parentWidget()) owner->activateWindow();
}
