// The caret keys, automatic scrolling and the mouse.
#include <QMouseEvent>
#include <algorithm>

#include "platform/messages.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/popup_menu.h"
#include "text/ui/edit_window.h"

namespace {

// Multiplies g_autoScrollInterval: a setting of 3 makes the timer fire every 300 milliseconds.
constexpr int kAutoScrollUnit = 100;  // milliseconds

// One table serves two lookups: OnKeyDown searches it by Qt key, PressKey by the recorded kind.
// Both fields must therefore be unique among the entries.
struct MotionKey {
    Qt::Key key;
    OperationKind kind;
    Motion plain;
    // Repeats the plain motion where Ctrl selects no other one. For Up and Down it is not used to
    // move the caret, because PressKey turns Ctrl into scrolling first.
    Motion withCtrl;
};

constexpr MotionKey kMotionKeys[] = {
    {Qt::Key_Home, OperationKind::KeyHome, Motion::Home, Motion::TextStart},
    {Qt::Key_End, OperationKind::KeyEnd, Motion::End, Motion::TextEnd},
    {Qt::Key_PageUp, OperationKind::KeyPageUp, Motion::PageUp, Motion::PageUp},
    {Qt::Key_PageDown, OperationKind::KeyPageDown, Motion::PageDown, Motion::PageDown},
    {Qt::Key_Right, OperationKind::KeyRight, Motion::Right, Motion::WordRight},
    {Qt::Key_Left, OperationKind::KeyLeft, Motion::Left, Motion::WordLeft},
    {Qt::Key_Down, OperationKind::KeyDown, Motion::Down, Motion::Down},
    {Qt::Key_Up, OperationKind::KeyUp, Motion::Up, Motion::Up},
};

// They hold when the key table has not taken the key.
constexpr std::pair<Qt::Key, Cmd> kCtrlKeys[] = {
    {Qt::Key_C, Cmd::Copy},
    {Qt::Key_V, Cmd::Paste},
    {Qt::Key_X, Cmd::Cut},
    {Qt::Key_Z, Cmd::Undo},
};

// Page motions do not count as vertical here, so MoveCaret sends them through MoveTo and PressKey
// does not take them for Ctrl scrolling.
bool IsVertical(Motion motion) {
    return motion == Motion::Up || motion == Motion::Down;
}

}  // namespace

// Returns true when the key has been used up. While automatic scrolling runs, any key that arrives
// here just stops it and has no other effect.
bool CQuenzEV::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (autoScrollTimer_.isActive()) {
        autoScrollTimer_.stop();
        return true;
    }
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    // Packs the modifiers into the bits that a record holds, so PressKey depends on no Qt modifier
    // type.
    const int recorded = (shift ? kRecordedShift : 0) | (ctrl ? kRecordedCtrl : 0);
    const auto* motionKey = std::ranges::find(kMotionKeys, key, &MotionKey::key);
    const auto* ctrlKey = std::ranges::find(kCtrlKeys, key, &std::pair<Qt::Key, Cmd>::first);

    if (motionKey != std::end(kMotionKeys)) {
        PressKey(motionKey->kind, recorded);
    } else if (key == Qt::Key_Escape || key == Qt::Key_Insert) {
        PressKey(key == Qt::Key_Escape ? OperationKind::KeyEscape : OperationKind::KeyInsert,
                 recorded);
    } else if (key == Qt::Key_Delete && !shift) {
        // Ctrl is not looked at, so Ctrl+Delete deletes one character too.
        DeleteChars(1);
    } else if (key == Qt::Key_Delete) {
        // Shift+Delete cuts. The deletion waits for the copy to return true, so text that was not
        // copied stays.
        if (RunOwnCommand(Cmd::Copy)) DeleteChars(1);
    } else if (ctrl && ctrlKey != std::end(kCtrlKeys)) {
        RunOwnCommand(ctrlKey->second);
    } else if (key == Qt::Key_Menu) {
        OnPopupMenuKey();
    } else {
        return false;
    }
    return true;
}

void CQuenzEV::PressKey(OperationKind key, int modifiers) {
    autoScrollTimer_.stop();
    const bool shift = (modifiers & kRecordedShift) != 0;
    const bool ctrl = (modifiers & kRecordedCtrl) != 0;
    // Returns before anything is recorded here, so pasting with Shift+Insert leaves no KeyInsert
    // operation, which would stand for the overwrite toggle.
    if (key == OperationKind::KeyInsert && shift) return OnEditPaste();

    const auto* motionKey = std::ranges::find(kMotionKeys, key, &MotionKey::kind);
    // Only Escape and Insert may arrive outside the table: whatever is not Escape toggles
    // overwrite mode.
    if (motionKey == std::end(kMotionKeys)) {
        g_operationRecorder.RecordOperation(key, 0);
        if (key == OperationKind::KeyEscape) return ClearSelection();
        g_overwriteMode = !g_overwriteMode;
        // The caret has to be shown anew because CaretWidth depends on the mode just changed.
        return ShowCaret();
    }

    const Motion motion = ctrl ? motionKey->withCtrl : motionKey->plain;
    const bool pages = motion == Motion::PageUp || motion == Motion::PageDown;
    // Ctrl makes no difference to the page keys, so it is dropped from their record:
    // Ctrl+Shift+PageDown is recorded as Shift alone.
    g_operationRecorder.RecordOperation(key, pages ? modifiers & kRecordedShift : modifiers);
    // Shift does not extend a selection here; together with Ctrl it starts automatic scrolling
    // instead of a single scroll.
    if (ctrl && IsVertical(motion)) {
        return shift ? StartAutoScroll(motion) : ScrollPage(motion == Motion::Up ? -1 : 1);
    }
    // The view has to scroll before MoveCaret, because MotionTarget hands the current top row to
    // MoveByKey.
    if (pages) ScrollToRow(TopRow() + (motion == Motion::PageUp ? -VisibleRows() : VisibleRows()));
    MoveCaret(motion, shift);
}

Cell CQuenzEV::MotionTarget(Motion motion, bool freeCursor) const {
    return MoveByKey(Rows(), caret_, motion,
                     {freeCursor, TopRow(), VisibleRows(), GetScrollRows(), g_scrollLineCount});
}

// The target is worked out first, from the caret as it stands. Then the selection is dropped or
// extended, and only after that does the caret move. The free cursor is left out while extending,
// so a selection ends on a cell that belongs to the text.
void CQuenzEV::MoveCaret(Motion motion, bool extend) {
    const Cell target = MotionTarget(motion, !extend && g_cabinet.live.form.freeCursor != 0);
    // Runs also when a selection is about to begin, so that no earlier selection state is carried
    // into it.
    if (!extend || !HasSelection()) caret_.ClearSelection();
    if (extend) caret_.ExtendSelection(target);
    IsVertical(motion) ? caret_.MoveVertically(target) : caret_.MoveTo(target);
    RevealCaret();
}

// Scrolls by g_scrollLineCount and moves the caret only if it would fall out of view. With top row
// 10, 20 visible rows and a count of 5, scrolling down makes row 15 the top, and a caret on row 12
// goes to 15.
void CQuenzEV::ScrollPage(int direction) {
    if (!CanScrollVertically()) return;
    ScrollToRow(TopRow() + direction * g_scrollLineCount);
    // std::clamp needs its upper bound not to lie below the lower one; the inner max ensures that
    // when no row is visible.
    const int row = std::clamp(Caret().row, TopRow(), TopRow() + std::max(VisibleRows() - 1, 0));
    if (row == Caret().row) return;
    caret_.MoveVertically(SnapCell({Caret().column, row}));
    OnCaretChanged();
}

// Starts one row short of the edge and then takes one step onto it, so the first tick already
// scrolls. With top row 10 and 20 visible rows, Down puts the caret on row 28 and then 29.
// MoveCaret without extending also drops the selection.
void CQuenzEV::StartAutoScroll(Motion direction) {
    const int row = TopRow() + (direction == Motion::Up ? 1 : std::max(VisibleRows() - 2, 0));
    caret_.MoveVertically(SnapCell({Caret().column, row}));
    MoveCaret(direction, /*extend=*/false);
    autoScrollMotion_ = direction;
    autoScrollTimer_.start(g_autoScrollInterval * kAutoScrollUnit);
}

void CQuenzEV::OnAutoScrollTick() {
    const int step = autoScrollMotion_ == Motion::Up ? -1 : 1;
    for (int i = 0; i < g_autoScrollCount; ++i) {
        const int row = Caret().row + step;
        // The first and last rows end the steps of this tick early.
        if (row < 0 || row > Rows().LastRow()) break;
        caret_.MoveVertically(SnapCell({DesiredColumn(), row}));
        // Tested after the move, so the caret comes to rest on the bookmarked row itself.
        if (g_autoScrollBreak != 0 && IsBookmarkRow(document_.Model().GetMarks(), Rows(), row)) {
            autoScrollTimer_.stop();
            Beep();
            break;
        }
    }
    // Called once after all the steps, so a tick of several rows moves the view in one go.
    RevealCaret();
}

void CQuenzEV::focusOutEvent(QFocusEvent* event) {
    // Without the focus the window would get no key press that could stop the scrolling.
    autoScrollTimer_.stop();
    CellWindow::focusOutEvent(event);
}

void CQuenzEV::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return CellWindow::mousePressEvent(event);
    TrackPopupMenu(event->globalPosition().toPoint());
}

void CQuenzEV::OnPopupMenuKey() {
    RevealCaret();
    // Opens one row below the caret so that the menu leaves the caret's row readable. RevealCaret
    // comes first, as the point is worked out from the scrolled view.
    TrackPopupMenu(viewport()->mapToGlobal(ColRowToClient({Caret().column, Caret().row + 1})));
}

// Shift extends a stream selection from the caret, Ctrl begins a box, and a plain click drops the
// selection. With a box present Shift is ignored, so Shift alone clears the box. The selection is
// settled before PlaceCaretByMouse moves the caret.
void CQuenzEV::OnLButtonDown(Cell cell, Qt::KeyboardModifiers modifiers) {
    autoScrollTimer_.stop();
    if (modifiers.testFlag(Qt::ShiftModifier) && !BoxSelection()) {
        if (!HasSelection()) caret_.ClearSelection();
        caret_.ExtendSelection(cell);
    } else if (modifiers.testFlag(Qt::ControlModifier)) {
        caret_.BeginBox(cell);
    } else {
        caret_.ClearSelection();
    }
    PlaceCaretByMouse(cell);
}

void CQuenzEV::OnDrag(Cell cell) {
    caret_.ExtendSelection(cell);
    PlaceCaretByMouse(cell);
}

// No rows are kept below the caret here: the text would run away under a pointer that is at rest.
void CQuenzEV::PlaceCaretByMouse(Cell cell) {
    caret_.MoveTo(SnapCell(cell));
    // With a box, the view follows the cell under the pointer and not the caret, which has been
    // snapped separately.
    ScrollToShow(BoxSelection() ? Rows().SnapCell(cell, true) : Caret());
    OnCaretChanged();
}

bool CQuenzEV::OnLButtonDblClk(Cell cell, Qt::KeyboardModifiers modifiers) {
    // Ctrl skips the tag jump, so a word can still be selected on a line that would jump.
    if (!modifiers.testFlag(Qt::ControlModifier) && JumpFromTagLine()) return true;
    TextRange word = GetWordAt(Rows(), Rows().PosFromColRow(cell, false).pos);
    const std::optional<TextRange> old = StreamSelection();
    if (old && modifiers.testFlag(Qt::ShiftModifier)) {
        // Shift joins the word to the old selection and takes in the gap: a word at 10 to 14 and a
        // selection of 20 to 25 give 10 to 25.
        word = {std::min(word.begin, old->begin), std::max(word.end, old->end)};
    }
    SelectRange(word.begin, word.end);
    return true;
}
