#include "text/ui/view.h"

#include <QGridLayout>

#include "base/code_page.h"
#include "platform/workspace.h"
#include "shell/ui/main_frame.h"
#include "text/ui/edit_window.h"

CQuenzView::CQuenzView(CQuenzDoc& document) : TextView(document) {
    g_isShiftJisFont = document.Display().font.IsShiftJis();

    // The first row and the first column are the rulers'.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    if (IsTextMode()) CreateEditWindow(*grid);
}

void CQuenzView::CreateEditWindow(QGridLayout& grid) {
    editWindow_ = new CQuenzEV(Doc(), this);
    editWindow_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grid.addWidget(editWindow_, 1, 1);
    setFocusProxy(editWindow_);
    connect(&Doc().Template().GetWorkspace(), &Workspace::ActiveViewChanged, editWindow_,
            &CQuenzEV::UpdatePositionIndicator);
}

CommandMap<CQuenzView>& CQuenzView::Commands() {
    static CommandMap<CQuenzView> commands;
    return commands;
}

void BindViewCommands() {
    CQuenzView::Commands().Bind(Cmd::ReadOnly, &CQuenzView::OnReadOnly, [](const CQuenzView& view) {
        return CommandState::Checked(view.Doc().IsReadOnly());
    });
}

void CQuenzView::OnReadOnly() {
    g_operationRecorder.RecordFrameCommand(Cmd::ReadOnly);
    Doc().SetReadOnly(!Doc().IsReadOnly());
}

CaretInfo CQuenzView::GetCaretInfo() const {
    if (editWindow_ == nullptr) return {};
    return {editWindow_->TopRow(), editWindow_->Caret().column, editWindow_->Caret().row};
}

void CQuenzView::RestoreCaret(const CaretInfo& info) {
    const auto [top, column, row] = info;
    if (editWindow_ == nullptr || top < 0 || top >= editWindow_->Rows().RowCount()) return;
    editWindow_->SetCaret({column, row});
    editWindow_->ScrollToRow(top);
}

void CQuenzView::GotoLine(int line, int column) {
    if (editWindow_ == nullptr) return;
    const RowIndex& rows = editWindow_->Rows();
    const int row = rows.RowOfTextLine(line);
    if (row >= rows.RowCount()) return;
    editWindow_->SetCaret({column > rows.Layout().foldWidth ? 0 : column, row});
}

void CQuenzView::OnUpdate(Hint hint) {
    if (editWindow_ == nullptr) return;
    if (hint != Hint::AttributesChanged) editWindow_->Reinitialize();
    editWindow_->viewport()->update();
    editWindow_->UpdatePositionIndicator();
}

CommandTarget* CQuenzView::EditTarget() {
    return editWindow_;
}

CQuenzView* ActiveTextView() {
    return qobject_cast<CQuenzView*>(MainFrame().GetActiveView());
}

CQuenzEV* ActiveEditWindow() {
    const CQuenzView* view = ActiveTextView();
    return view != nullptr ? view->EditWindow() : nullptr;
}
