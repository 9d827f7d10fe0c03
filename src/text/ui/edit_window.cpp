// The caret, the selection and the scroll position.
#include "text/ui/edit_window.h"

#include <algorithm>

#include "platform/clipboard.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/main_frame.h"
#include "text/model/box.h"
#include "text/ui/view.h"

CQuenzEV::CQuenzEV(CQuenzDoc& document, QWidget* parent)
    : CellWindow(document.Display(), parent), document_(document), caret_(document.Model().Rows()) {
    document_.Model().AddObserver(*this);
    UpdateExtent();
    connect(this, &CellWindow::Scrolled, this, [this] { topOffset_ = Rows().RowStart(TopRow()); });
    connect(&autoScrollTimer_, &QTimer::timeout, this, &CQuenzEV::OnAutoScrollTick);
}

CQuenzEV::~CQuenzEV() {
    document_.Model().RemoveObserver(*this);
}

CommandMap<CQuenzEV>& CQuenzEV::Commands() {
    static CommandMap<CQuenzEV> commands;
    return commands;
}

void BindEditWindowCommands() {
    CommandMap<CQuenzEV>& commands = CQuenzEV::Commands();
    commands.Bind(Cmd::Undo, &CQuenzEV::OnEditUndo,
                  [](const CQuenzEV& window) { return window.Doc().Model().CanUndo(); });
    commands.Bind(Cmd::Redo, &CQuenzEV::OnEditRedo,
                  [](const CQuenzEV& window) { return window.Doc().Model().CanRedo(); });
    commands.Bind(Cmd::Copy, &CQuenzEV::OnEditCopy, &CQuenzEV::HasSelection);
    commands.Bind(Cmd::Cut, &CQuenzEV::OnEditCut, &CQuenzEV::HasSelection);
    commands.Bind(Cmd::Paste, &CQuenzEV::OnEditPaste, [](CQuenzEV&) { return ClipboardHasText(); });
    commands.Bind(Cmd::PopupMenu, &CQuenzEV::OnPopupMenuKey);

    using enum MarkDirection;
    commands.Bind(Cmd::ToggleBookmark, &CQuenzEV::OnToggleBookmark);
    commands.Bind(Cmd::NextBookmark, [](CQuenzEV& window) { window.OnGoToBookmark(Next); });
    commands.Bind(Cmd::PreviousBookmark, [](CQuenzEV& window) { window.OnGoToBookmark(Previous); });
    commands.Bind(Cmd::ClearAllBookmarks, &CQuenzEV::OnClearAllBookmarks);
    commands.Bind(Cmd::ToggleTextMark, &CQuenzEV::OnToggleTextMark);
    commands.Bind(Cmd::NextTextMark, [](CQuenzEV& window) { window.OnGoToTextMark(Next); });
    commands.Bind(Cmd::PreviousTextMark, [](CQuenzEV& window) { window.OnGoToTextMark(Previous); });
    commands.Bind(Cmd::ClearAllTextMarks, &CQuenzEV::OnClearAllTextMarks);
}

CellPosition CQuenzEV::CaretPosition() const {
    return Rows().PosFromColRow(Caret(), g_cabinet.live.form.freeCursor != 0);
}

Cell CQuenzEV::SnapCell(Cell cell) const {
    return Rows().SnapCell(cell, g_cabinet.live.form.freeCursor != 0);
}

void CQuenzEV::SetCaret(Cell cell) {
    caret_.MoveTo(SnapCell(cell));
    RevealCaret();
}

void CQuenzEV::MoveCaretTo(Offset pos) {
    caret_.MoveTo(pos);
    RevealCaret();
}

void CQuenzEV::SelectRange(Offset anchor, Offset caret) {
    caret_.Select(anchor, caret);
    MoveCaretTo(caret);
}

void CQuenzEV::Select(TextRange range) {
    caret_.Select(range.begin, range.end);
    OnCaretChanged();
}

void CQuenzEV::ClearSelection() {
    caret_.ClearSelection();
    OnCaretChanged();
}

void CQuenzEV::ExtendLineSelection(int row) {
    caret_.ExtendLineSelection(row);
    // The caret stands below the row; scrolling to it would move the rows under the pointer.
    ScrollToShow({0, std::clamp(row, 0, Rows().LastRow())});
    OnCaretChanged();
}

std::string CQuenzEV::SelectedBytes() const {
    if (const std::optional<Box> box = BoxSelection()) return CopyBoxSelection(Rows(), *box);
    return Text().CopyOut(StreamSelection().value_or(TextRange{}));
}

void CQuenzEV::RevealCaret() {
    ScrollToShow(Caret(), RowsKeptBelow());
    OnCaretChanged();
}

void CQuenzEV::OnCaretChanged() {
    const std::optional<Box> selection = caret_.SelectedRows();
    for (const std::optional<Box>& rows : {std::exchange(shownSelection_, selection), selection}) {
        if (rows) InvalidateRows(rows->top, rows->bottom);
    }
    PlaceCaret(Caret(), selection ? CaretLook::Hidden : CaretLook::Blinking);
    UpdatePositionIndicator();
    emit CaretMoved();
}

int CQuenzEV::GetScrollRows() const {
    return VisibleRows() - (g_scrollStartBase <= VisibleRows() ? g_scrollStartBase : 0);
}

void CQuenzEV::UpdatePositionIndicator() const {
    if (ActiveEditWindow() != this) return;
    Cell shown = Caret();
    if (g_cabinet.live.form.numberTextLines != 0) {
        shown = {ColumnInLine(Rows(), shown), Rows().TextLineOfRow(shown.row)};
    }
    MainFrame().StatusBar().ShowPosition(shown.row + 1, shown.column + 1);
}

void CQuenzEV::ShowMarkRow(TextRange range) {
    const Cell start = Rows().ColRowFromPos(range.begin);
    if (!IsRowVisible(start.row)) ScrollToRow(start.row - VisibleRows() / 2);
    if (start.column < FirstColumn()) {
        ScrollToColumn(start.column - VisibleColumns() / 2);
    } else if (const int end = start.column + range.Length();
               end > FirstColumn() + VisibleColumns()) {
        ScrollToColumn(std::min(start.column, end - VisibleColumns() / 2));
    }
}

void CQuenzEV::UpdateExtent() {
    SetExtent(Rows().Layout().GetWrapLimit() + 1, Rows().RowCount() + 1);
}

void CQuenzEV::OnTextChanged(const TextChange& change) {
    const Offset top = change.Follow(topOffset_);
    caret_.Follow(change);
    if (searchArea_)
        searchArea_ = {change.Follow(searchArea_->begin), change.Follow(searchArea_->end)};
    UpdateExtent();
    ScrollToRow(Rows().RowFromPos(top));
    // A text that has become shorter may keep the window from reaching that row.
    topOffset_ = Rows().RowFromPos(top) == TopRow() ? top : Rows().RowStart(TopRow());
    InvalidateRows(change.firstRow, change.lastRow);
    OnCaretChanged();
}

void CQuenzEV::Reinitialize() {
    const Offset top = topOffset_;
    const bool caretInSight = IsRowVisible(Caret().row);
    caret_.Reinitialize();
    ApplyDisplay(document_.Display());
    UpdateExtent();
    ScrollToRow(Rows().RowFromPos(top));
    topOffset_ = Rows().RowStart(TopRow());
    caretInSight ? RevealCaret() : OnCaretChanged();
}
