#include "shell/ui/key_dispatcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

#include "custom/model/operation_recorder.h"
#include "platform/commands.h"
#include "shell/model/key_assign_table.h"
#include "shell/ui/find_box.h"

namespace {

// With Shift a digit key reports the sign above the digit, so it is told by its place in the
// keyboard's top row.
std::optional<KeyCode> DigitKeyOf(const QKeyEvent& event) {
    constexpr std::string_view kTopRow = "1234567890";
    constexpr quint32 kFirstScanCode = 10;
    if (event.modifiers().testFlag(Qt::KeypadModifier)) return std::nullopt;
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) return event.key();
    const quint32 place = event.nativeScanCode() - kFirstScanCode;
    return place < kTopRow.size() ? std::optional<KeyCode>(kTopRow[place]) : std::nullopt;
}

std::optional<KeyCode> KeyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F2 && key <= Qt::Key_F12) return FunctionKey(key - Qt::Key_F1 + 1);
    if (key == Qt::Key_Insert) return kKeyInsert;
    if (key == Qt::Key_Delete) return kKeyDelete;
    return DigitKeyOf(event);
}

// The find box keeps the keys that edit its line, whatever the table says.
bool IsLineEditKey(const QKeyEvent& event) {
    using enum QKeySequence::StandardKey;
    constexpr QKeySequence::StandardKey kKeys[] = {
        Cut, Copy, Paste, Undo, Redo, SelectAll, Delete, DeleteEndOfWord, DeleteStartOfWord};
    return std::ranges::any_of(kKeys, [&event](auto key) { return event.matches(key); });
}

// In the find box these commands act on its line rather than on the text.
struct LineEditCommand {
    Cmd id;
    void (*run)(QLineEdit& edit);
};

constexpr LineEditCommand kLineEditCommands[] = {
    {Cmd::Cut, [](QLineEdit& edit) { edit.cut(); }},
    {Cmd::Copy, [](QLineEdit& edit) { edit.copy(); }},
    {Cmd::Paste, [](QLineEdit& edit) { edit.paste(); }},
    {Cmd::Undo, [](QLineEdit& edit) { edit.undo(); }},
    {Cmd::Redo, [](QLineEdit& edit) { edit.redo(); }},
    {Cmd::SelectAll, [](QLineEdit& edit) { edit.selectAll(); }},
};

bool RunInLineEdit(Cmd id, QLineEdit& edit) {
    const auto* found = std::ranges::find(kLineEditCommands, id, &LineEditCommand::id);
    if (found == std::end(kLineEditCommands)) return false;
    found->run(edit);
    return true;
}

const KeyTarget* AssignedTarget(const QKeyEvent& event) {
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    // Alt without Ctrl belongs to the menus.
    if (event.modifiers().testFlag(Qt::AltModifier) && !ctrl) return nullptr;
    const std::optional<KeyCode> key = KeyCodeOf(event);
    return key ? g_keyAssignTable.FindTarget({*key, ModifiersOf(ctrl, shift)}) : nullptr;
}

}  // namespace

KeyDispatcher::KeyDispatcher(QMainWindow& frame, CFindBoxCombo& findBox)
    : QObject(&frame), frame_(frame), findBox_(findBox) {
    qApp->installEventFilter(this);
}

bool KeyDispatcher::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    const KeyTarget* target = IsFrameWidget(*receiver) ? AssignedTarget(key) : nullptr;
    if (target == nullptr) return false;
    const bool inFindBox = receiver == &findBox_ || receiver->parent() == &findBox_;
    if (inFindBox && IsLineEditKey(key)) return false;
    // Accepting the override keeps Qt's own shortcuts off the key, which then comes as a press.
    event->accept();
    // The command gets a copy, because it may change the table.
    if (event->type() == QEvent::KeyPress) Run(KeyTarget(*target), inFindBox);
    return true;
}

bool KeyDispatcher::IsFrameWidget(const QObject& receiver) const {
    const auto* widget = qobject_cast<const QWidget*>(&receiver);
    if (widget == nullptr || widget == frame_.menuWidget()) return false;
    const QWidget* window = widget->window();
    const bool floatingBar = qobject_cast<const QToolBar*>(window) != nullptr;
    return (floatingBar ? window->parentWidget() : window) == &frame_;
}

void KeyDispatcher::Run(const KeyTarget& target, bool inFindBox) {
    if (target.kind == KeyKind::Operation) {
        g_operationRecorder.Play(target.name);
    } else if (!inFindBox || !RunInLineEdit(target.id, *findBox_.lineEdit())) {
        SendCommand(target.id);
    }
}
