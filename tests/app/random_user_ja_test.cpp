// A user who does anything at all, in the language mode that has every feature. The sanitizers are
// the judges; --gtest_random_seed=N plays another run.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextBrowser>
#include <random>

#include "platform/child_frame.h"
#include "platform/color_button.h"
#include "platform/workspace.h"
#include "res/commands.h"
#include "support/window/editor_test.h"

namespace {

constexpr int kSteps = 2500;
// Step closes a random window when it finds more than this, so nine are cut back to eight.
constexpr std::size_t kMaxWindows = 8;

// None of these names a program, or a place outside the home.
const QStringList kTexts = {"",          "0",     "1",         "3",        "12",        "250",
                            "99999",     "a",     "e",         "text.txt", "page.html", "bytes",
                            "other.cab", "*.txt", "漢字",      "ｶﾞ",       "[a-z]+",    ".*",
                            "$n",        "/* (",  "<B>x</B>\n"};
constexpr Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,
                             Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp,    Qt::Key_PageDown,
                             Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab,
                             Qt::Key_Return, Qt::Key_Escape};
// The empty entry stands twice, so two keys in five come without a modifier.
constexpr Qt::KeyboardModifiers kModifiers[] = {
    {}, {}, Qt::ShiftModifier, Qt::ControlModifier, Qt::ShiftModifier | Qt::ControlModifier};
// When Step draws one of these, it sends no command in that turn.
constexpr Cmd kNeverChosen[] = {Cmd::Exit, Cmd::Explorer, Cmd::ContextHelp, Cmd::PopupMenu};

// Step takes one turn, and Answer deals with the dialogs that come up during it. Both draw from
// the same generator, so the seed decides the choices of a run.
class RandomUser : public EditorTest {
protected:
    // Gives 0 to count - 1. The count must not be 0, as that would divide by zero.
    int Below(long count) {
        return static_cast<int>(random_() % static_cast<unsigned long>(count));
    }
    // Returns a copy, so callers can cut characters from a text without changing kTexts. The list
    // must not be empty.
    template <class List>
    auto AnyOf(const List& list) {
        return *(std::begin(list) + Below(std::ssize(list)));
    }

    void Step() {
        Workspace& workspace = MainFrame().GetWorkspace();
        if (workspace.Frames().size() > kMaxWindows) AnyOf(workspace.Frames())->close();
        // Of twenty draws one opens a file, one activates a window, two drag, four press a key,
        // two type and the last ten send a command.
        const int choice = Below(20);
        // Without a view a file is opened whatever was drawn, because the branches below need an
        // active view and at least one frame.
        if (choice == 0 || workspace.ActiveView() == nullptr) {
            OpenSample();
        } else if (choice == 1) {
            AnyOf(workspace.Frames())->ActiveView().Activate();
        } else if (choice < 4) {
            DragIn(*workspace.ActiveView());
        } else if (choice < 8) {
            Press(AnyOf(kKeys), AnyOf(kModifiers));
        } else if (choice < 10) {
            Type(AnyOf(kTexts));
        } else if (const Cmd id = AnyOf(AllCommands()).id;
                   std::ranges::count(kNeverChosen, id) == 0) {
            SendCommand(id);
        }
        // At most one visible dialog gets a turn per step. The help browser is not operated, but
        // it too is closed one time in three.
        for (QDialog* modeless : MainFrame().findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
            if (!modeless->isVisible()) continue;
            if (modeless->findChild<QTextBrowser*>() == nullptr) Fiddle(*modeless);
            if (Below(3) == 0) modeless->close();
            break;
        }
        // The next keys have to reach the main window and not a dialog that was just used.
        MainFrame().activateWindow();
        Settle();
    }

    void OpenSample() {
        const std::string page = Sjis(
            "<HTML><BODY>表 <B>bold</B> <A "
            "HREF=\"a\">link</A><BR>\r\n<UL><LI>x</UL></BODY></HTML>");
        const std::string text =
            Repeat(Sjis("\tint a(漢字、) { /* ｶﾞ */ } // e\r\ntext.txt(2): " + Repeat("word ", 25) +
                        "\r\n"),
                   40);
        const std::tuple<const char*, std::string, OpenRequest> samples[] = {
            {"text.txt", text, {}},
            {"tags.html", page, {.html = true}},
            {"bytes", text, {DocMode::Binary}},
            {"page.html", page, {DocMode::HtmlVisual}}};
        const auto& [name, bytes, request] = AnyOf(samples);
        App().OpenDocumentFile(Home().Write(name, bytes), request);
    }

    void DragIn(QWidget& view) {
        const auto anywhere = [&] {
            // The result can equal the width, one past the last pixel, where there may be no
            // child; hence the null test below. Heights come from the upper half.
            return QPoint(Below(view.width() + 1), Below(view.height() / 2 + 1));
        };
        const QPoint from = anywhere();
        QWidget* target = view.childAt(from);
        if (target == nullptr) return;
        const Qt::KeyboardModifiers modifiers = AnyOf(kModifiers);
        const QPoint to = target->mapFrom(&view, anywhere());
        QTest::mousePress(target, Qt::LeftButton, modifiers, target->mapFrom(&view, from));
        // The left button counts as held during the move, which makes it a drag.
        QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &move);
        QTest::mouseRelease(target, Qt::LeftButton, modifiers, to);
    }

    void Answer(QDialog& dialog) {
        // A dialog can bring up another while it is being answered. The depth goes back by itself
        // on every return.
        const QScopedValueRollback nested(depth_, depth_ + 1);
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return AnyOf(box->buttons())->click();
        // Message boxes are answered at any depth, but from the third level on other dialogs are
        // left alone, which keeps the nesting from growing without end.
        if (depth_ > 2 || dialog.inherits("QColorDialog")) return;
        if (dialog.inherits("QFileDialog")) {
            // Without slashes a name stays in the dialog's folder. The second removal takes out
            // the literal characters, so ".*" becomes empty and "*.txt" stays.
            dialog.findChild<QLineEdit*>("fileNameEdit")
                ->setText(AnyOf(kTexts).remove('/').remove(".*"));
        } else {
            for (int i = Below(8); i > 0 && dialog.isVisible(); --i) Fiddle(dialog);
        }
        // Four times in five the dialog is accepted, unless one of its own controls has closed it
        // already.
        if (dialog.isVisible() && Below(5) > 0) dialog.accept();
    }

    // Uses one of the dialog's controls.
    void Fiddle(QDialog& dialog) {
        QList<QWidget*> controls = dialog.findChildren<QWidget*>();
        // Keeps what a user could reach with the keyboard, and drops the children of other windows
        // that belong to the dialog.
        controls.removeIf([&](QWidget* widget) {
            return widget->window() != &dialog || !widget->isVisible() || !widget->isEnabled() ||
                   widget->focusPolicy() == Qt::NoFocus;
        });
        if (controls.isEmpty()) return;
        QWidget* control = AnyOf(controls);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // Inserting over the selection passes the field's validator, as typing does.
            edit->selectAll();
            edit->insert(AnyOf(kTexts).remove('/'));
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // An empty box would make Below divide by zero.
            if (combo->count() > 0) combo->setCurrentIndex(Below(combo->count()));
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            if (list->count() > 0) list->setCurrentRow(Below(list->count()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            tabs->setCurrentIndex(Below(tabs->count()));
        } else if (auto* button = qobject_cast<QPushButton*>(control);
                   button != nullptr && button->menu() != nullptr) {
            // Triggers an entry directly, as a click would open the menu and wait there. This test
            // has to come before the one for QAbstractButton, which matches these buttons too.
            AnyOf(button->menu()->actions())->trigger();
        } else if (auto* other = qobject_cast<QAbstractButton*>(control)) {
            other->click();
        }
    }

private:
    std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
    int depth_ = 0;
};

TEST_F(RandomUser, CannotCrashOrHangTheProgram) {
    AnswerOtherDialogs([this](QDialog& dialog) { Answer(dialog); });
    // After the last step Exit is repeated until it succeeds, since a random answer may cancel it.
    for (int step = 0; step < kSteps; ++step) Step();
    while (!Exit()) Settle();
}

}  // namespace
