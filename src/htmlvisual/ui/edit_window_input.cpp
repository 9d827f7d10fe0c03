// Keys, the mouse and the focus.
#include <QContextMenuEvent>
#include <QScrollBar>

#include "htmlvisual/ui/edit_window.h"
#include "platform/command_widgets.h"
#include "shell/ui/main_frame.h"

namespace {

struct CursorKey {
    Qt::Key key;
    Motion plain;
    // Defaults to the plain motion, so the rows that leave it out do the same with and without
    // Ctrl.
    Motion withCtrl = plain;
};

constexpr CursorKey kCursorKeys[] = {
    {Qt::Key_Left, Motion::Left},
    {Qt::Key_Right, Motion::Right},
    {Qt::Key_Up, Motion::Up},
    {Qt::Key_Down, Motion::Down},
    {Qt::Key_PageUp, Motion::PageUp},
    {Qt::Key_PageDown, Motion::PageDown},
    {Qt::Key_Home, Motion::Home, Motion::TextStart},
    {Qt::Key_End, Motion::End, Motion::TextEnd},
};

struct CommandKey {
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    Cmd command;
};

constexpr CommandKey kCommandKeys[] = {
    {Qt::Key_Delete, Qt::ShiftModifier, Cmd::Cut}, {Qt::Key_Insert, Qt::ShiftModifier, Cmd::Paste},
    {Qt::Key_C, Qt::ControlModifier, Cmd::Copy},   {Qt::Key_V, Qt::ControlModifier, Cmd::Paste},
    {Qt::Key_X, Qt::ControlModifier, Cmd::Cut},    {Qt::Key_Z, Qt::ControlModifier, Cmd::Undo},
};

}  // namespace

// Cursor keys are tried first, then keys with a modifier, and the bare Delete last, so that
// Shift+Delete cuts. False means that the key was not used here.
bool CHtwEV::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    for (const CursorKey& entry : kCursorKeys) {
        if (entry.key != key) continue;
        MoveCaret(modifiers.testFlag(Qt::ControlModifier) ? entry.withCtrl : entry.plain,
                  modifiers.testFlag(Qt::ShiftModifier) ? Selecting::Yes : Selecting::No);
        return true;
    }
    for (const CommandKey& entry : kCommandKeys) {
        // Only the entry's own modifier is tested, so others held with it do not matter.
        if (entry.key != key || !modifiers.testFlag(entry.modifier)) continue;
        if (key != Qt::Key_V) editor_.ClearPendingAttributes();
        RunOwnCommand(entry.command);
        return true;
    }
    if (key != Qt::Key_Delete) return false;
    editor_.ClearPendingAttributes();
    OnDelete();
    return true;
}

// Moves the caret, or only scrolls when the caret is at the edge of the page and the window is
// not. The pending format is dropped in both cases, and without Shift the selection too.
void CHtwEV::MoveCaret(Motion move, Selecting selecting) {
    QScrollBar& across = *horizontalScrollBar();
    QScrollBar& down = *verticalScrollBar();
    editor_.ClearPendingAttributes();
    if (selecting == Selecting::No) ResetCaret();

    // Where the caret has nowhere to go, a scrolled window goes instead.
    const bool leftward = move == Motion::Left || move == Motion::Home;
    // At column 0 with the window scrolled to 60, Left takes one step off the scroll position and
    // leaves the caret where it is.
    if (leftward && Cursor().Column() == 0 && across.value() > 0) {
        return across.triggerAction(QScrollBar::SliderSingleStepSub);
    }
    if (move == Motion::Up && Cursor().Line() == 0 && down.value() > 0) {
        return down.triggerAction(QScrollBar::SliderSingleStepSub);
    }

    editor_.Cursor().Move(move, selecting, viewport()->height());
    // The window turns a page along with the caret; ShowCursor then corrects the scroll position
    // if the caret is still outside.
    if (move == Motion::PageUp) down.triggerAction(QScrollBar::SliderPageStepSub);
    if (move == Motion::PageDown) down.triggerAction(QScrollBar::SliderPageStepAdd);
    ShowCursor();
}

void CHtwEV::OnChar(std::string_view bytes, Qt::KeyboardModifiers modifiers) {
    Edit([&] {
        // Inside Edit, so typing into a read-only document does not cost the user the Undo.
        editor_.ClearUndo();
        if (bytes == "\b") {
            editor_.Backspace();
            return HtwResult{};
        }
        // The Enter key arrives as "\r" and is stored as CR LF. Shift makes it a Source break,
        // otherwise it is a Tag break.
        return editor_.InsertText(
            std::string(bytes == "\r" ? kCrLf : bytes),
            modifiers.testFlag(Qt::ShiftModifier) ? BreakKind::Source : BreakKind::Tag);
    });
}

void CHtwEV::OnPress(QPoint point, Qt::KeyboardModifiers /*modifiers*/) {
    // The mouse gives a point of the window, while the cursor expects one of the page.
    point += ScrollPosition();
    editor_.ClearPendingAttributes();
    editor_.Cursor().Click(point.x(), point.y());
    ShowCursor();
}

void CHtwEV::OnDragTo(QPoint point) {
    viewport()->setCursor(Qt::IBeamCursor);  // also outside the window
    // Added anew at each move, since ShowCursor may have scrolled the window since the last one.
    point += ScrollPosition();
    editor_.Cursor().DragTo(point.x(), point.y());
    ShowCursor();
}

void CHtwEV::contextMenuEvent(QContextMenuEvent* event) {
    // With Ctrl held, the window is repainted and no menu appears.
    if (event->modifiers().testFlag(Qt::ControlModifier)) return viewport()->update();
    auto* menu = new CommandMenu(HtmlVisualPopupMenu(), &MainFrame());
    // popup() returns at once, so the menu cannot be a local object. deleteLater waits for the
    // event loop, which lets the chosen command still run while the menu closes.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(event->globalPos());
}

void CHtwEV::focusInEvent(QFocusEvent* event) {
    InputWindow::focusInEvent(event);
    // Another window may have shown its own position in the shared status bar.
    UpdatePositionIndicator();
}

void CHtwEV::focusOutEvent(QFocusEvent* event) {
    InputWindow::focusOutEvent(event);
    // Undo must still be there when the user reaches it in the menu.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason)
        return;
    editor_.ClearUndo();
    emit FocusLeft();
}
