/*
 * Lays out one view of a text document as a grid that holds an edit window with its two rulers, or
 * else a hex view. The document's mode picks the child once, in the constructor; the caret, update
 * and command-target methods then test hexView_ or editWindow_ for null. The flags for showing the
 * rulers are global settings, so a toggle lays out the views of all the template's documents
 * again. GetCaretInfo and RestoreCaret are a pair: what the first returns, the second takes back.
 */
#include "text/ui/view.h"

#include <QGridLayout>

#include "base/code_page.h"
#include "platform/workspace.h"
#include "shell/model/settings.h"
#include "shell/ui/main_frame.h"
#include "text/ui/column_ruler.h"
#include "text/ui/edit_window.h"
#include "text/ui/hex_view.h"
#include "text/ui/line_ruler.h"

namespace {

// The map keeps both lambdas with a reference to `shown`, so the flag has to live as long as the
// program does. The cast relies on the template's documents having no views of another class.
void BindRulerToggle(Cmd id, int& shown) {
    const auto toggle = [&shown](const CQuenzView& sender) {
        shown = !shown;
        for (const auto& document : sender.Doc().Template().Documents()) {
            for (View* view : document->Views()) static_cast<CQuenzView*>(view)->LayoutChildren();
        }
    };
    CQuenzView::Commands().Bind(id, toggle, [&shown](const CQuenzView& view) {
        return CommandState::Checked(shown != 0, view.IsTextMode());
    });
}

}  // namespace

CQuenzView::CQuenzView(CQuenzDoc& document) : TextView(document) {
    g_isShiftJisFont = document.Display().font.IsShiftJis();

    // The first row and the first column are the rulers'.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    // Without this the layout could hold the pane to a minimum size taken from its children.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    IsTextMode() ? CreateEditWindow(*grid) : CreateHexView(*grid);
}

void CQuenzView::CreateHexView(QGridLayout& grid) {
    hexView_ = new CQuenzBV(Doc(), this);
    hexView_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grid.addWidget(hexView_, 1, 1);
    setFocusProxy(hexView_);
}

void CQuenzView::CreateEditWindow(QGridLayout& grid) {
    editWindow_ = new CQuenzEV(Doc(), this);
    editWindow_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grid.addWidget(editWindow_, 1, 1);
    columnRuler_ = new CRulerBar(*editWindow_, this);
    // Two columns wide, so that it also covers the corner above the line ruler.
    grid.addWidget(columnRuler_, 0, 0, 1, 2);
    lineRuler_ = new CLineBar(*editWindow_, this);
    grid.addWidget(lineRuler_, 1, 0);
    grid.setRowStretch(1, 1);
    grid.setColumnStretch(1, 1);
    // Both rulers have to exist by now, because LayoutChildren tests editWindow_ alone before it
    // uses them.
    LayoutChildren();

    setFocusProxy(editWindow_);
    connect(&Doc().Template().GetWorkspace(), &Workspace::ActiveViewChanged, editWindow_,
            &CQuenzEV::UpdatePositionIndicator);
}

void CQuenzView::LayoutChildren() {
    if (editWindow_ == nullptr) return;
    columnRuler_->setFixedHeight(CRulerBar::Height());
    columnRuler_->setVisible(g_displayRulerBar != 0);
    columnRuler_->update();
    lineRuler_->setFixedWidth(lineRuler_->Width());
    lineRuler_->setVisible(g_displayLineBar != 0);
    lineRuler_->update();
}

CommandMap<CQuenzView>& CQuenzView::Commands() {
    static CommandMap<CQuenzView> commands;
    return commands;
}

void BindViewCommands() {
    CQuenzView::Commands().Bind(Cmd::ReadOnly, &CQuenzView::OnReadOnly, [](const CQuenzView& view) {
        return CommandState::Checked(view.Doc().IsReadOnly());
    });
    BindRulerToggle(Cmd::ColumnRuler, g_displayRulerBar);
    BindRulerToggle(Cmd::LineRuler, g_displayLineBar);
}

void CQuenzView::OnReadOnly() {
    g_operationRecorder.RecordFrameCommand(Cmd::ReadOnly);
    Doc().SetReadOnly(!Doc().IsReadOnly());
}

CaretInfo CQuenzView::GetCaretInfo() const {
    if (hexView_ != nullptr) return hexView_->GetCaretPosition();
    return {editWindow_->TopRow(), editWindow_->Caret().column, editWindow_->Caret().row};
}

void CQuenzView::RestoreCaret(const CaretInfo& info) {
    if (hexView_ != nullptr) return hexView_->GotoPosition(info);
    const auto [top, column, row] = info;
    // A stored place can lie past the end of a text that has become shorter: with 40 rows a top of
    // 40 is refused, and caret and scroll stay as they are.
    if (top < 0 || top >= editWindow_->Rows().RowCount()) return;
    editWindow_->SetCaret({column, row});
    // Scrolling comes last, so the stored top row holds whatever SetCaret did to the scroll.
    editWindow_->ScrollToRow(top);
}

void CQuenzView::GotoLine(int line, int column) {
    if (editWindow_ == nullptr) return;
    const RowIndex& rows = editWindow_->Rows();
    const int row = rows.RowOfTextLine(line);
    if (row >= rows.RowCount()) return;
    // A column past the fold width falls back to the start of the row: with a width of 80, column
    // 80 is kept and 81 becomes 0.
    editWindow_->SetCaret({column > rows.Layout().foldWidth ? 0 : column, row});
}

void CQuenzView::OnUpdate(Hint hint) {
    if (hexView_ != nullptr) return hexView_->OnSettingsChanged();
    // A change of attributes, such as the mark that a tag jump sets, needs a repaint but no new
    // set-up of the edit window.
    if (hint != Hint::AttributesChanged) editWindow_->Reinitialize();
    editWindow_->viewport()->update();
    editWindow_->UpdatePositionIndicator();
    LayoutChildren();
}

CommandTarget* CQuenzView::EditTarget() {
    if (hexView_ != nullptr) return hexView_;
    return editWindow_;
}

CQuenzView* ActiveTextView() {
    return qobject_cast<CQuenzView*>(MainFrame().GetActiveView());
}

CQuenzEV* ActiveEditWindow() {
    const CQuenzView* view = ActiveTextView();
    return view != nullptr ? view->EditWindow() : nullptr;
}
