/*
 * Builds one pane of a visual document and handles its commands for page settings, print preview
 * and searching. `RecalcLayout` places the edit window and the rulers from the global display
 * settings, and `paintEvent` colours the margins left between them. The search dialog is shared
 * through globals: `ShowFindReplaceDialog` makes a view its owner, and requests come back through
 * `OnFindReplace`, which passes them to that view's edit window.
 */
#include "htmlvisual/ui/view.h"

#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "base/units.h"
#include "htmltags/model/html_mode.h"
#include "htmltags/ui/page_sheet.h"
#include "htmlvisual/ui/edit_window.h"
#include "htmlvisual/ui/print_job.h"
#include "htmlvisual/ui/rulers.h"
#include "platform/qt_text.h"

namespace {

// All visual views share one Find or Replace dialog, and what was last asked in it.
QPointer<CSearchDialog> g_htwFindDialog;
// Only compared with `this`, never followed. It has a meaning only while `g_htwFindDialog` is set.
const CHtwView* g_htwFindOwner = nullptr;
SearchRequest g_htwLastSearch;

int g_htwPageSheetPage = 0;

QPoint ToScreen(int x, int y) {
    return {TenthMmToDevice(g_screenPixelsPerInchX, x), TenthMmToDevice(g_screenPixelsPerInchY, y)};
}

// The room that the rulers take from the left and from the top.
QPoint BarOffsets() {
    return ToScreen(g_htmlMode.displayLineBar != 0 ? kHtwLineBarWidth : 0,
                    g_htmlMode.displayRulerBar != 0 ? kHtwRulerHeight : 0);
}

}  // namespace

CHtwView::CHtwView(CHtwDoc& document)
    : View(document),
      editWindow_(new CHtwEV(document, this)),
      rulerBar_(new CHtwRulerBar(*editWindow_)),
      lineBar_(new CHtwLineBar(*editWindow_)) {
    setFocusProxy(editWindow_);
    connect(editWindow_, &CHtwEV::FocusLeft, this, &CHtwView::ResetOtherCarets);
    connect(this, &View::Closed, this, [this] {
        // A dialog that another view has taken over stays open.
        if (g_htwFindDialog && g_htwFindOwner == this) g_htwFindDialog->close();
    });
    RecalcLayout();
}

CommandMap<CHtwView>& CHtwView::Commands() {
    static CommandMap<CHtwView> commands;
    return commands;
}

void CHtwView::BindCommands() {
    CommandMap<CHtwView>& commands = Commands();
    commands.Bind(Cmd::Find,
                  [](CHtwView& view) { view.ShowFindReplaceDialog(CSearchDialog::Kind::Find); });
    commands.Bind(Cmd::Replace,
                  [](CHtwView& view) { view.ShowFindReplaceDialog(CSearchDialog::Kind::Replace); });
    commands.Bind(Cmd::VisualPage, &CHtwView::OnHtmlPage);
    // Pages are printed from the preview; without a binding, Print stays disabled.
    commands.Bind(Cmd::PrintPreview, &CHtwView::OnPrintPreview);
}

CommandTarget* CHtwView::EditTarget() {
    return editWindow_;
}

void CHtwView::OnUpdate(Hint /*hint*/) {
    update();
    // The edit window paints its text on its viewport, a widget of its own, which has to be
    // updated separately.
    editWindow_->viewport()->update();
}

void CHtwView::RecalcLayout() {
    const QPoint bars = BarOffsets();
    const QPoint corner = bars + ToScreen(g_htmlMode.leftMargin, g_htmlMode.topMargin);
    // The window reaches to the view's last pixel at the right and the bottom, so margins remain
    // only at the left and the top.
    editWindow_->setGeometry(QRect(corner, rect().bottomRight()));
    rulerBar_->setGeometry(0, 0, width(), bars.y());
    lineBar_->setGeometry(0, bars.y(), bars.x(), height() - bars.y());
    // A ruler that is switched off has an offset of 0, so the same value gives both its size and
    // whether it shows.
    rulerBar_->setVisible(bars.y() != 0);
    lineBar_->setVisible(bars.x() != 0);
}

// The margins have the page's colour, but for a box that continues each scroll bar.
void CHtwView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Doc().Model().Page().BackgroundColor()));

    const QPoint bars = BarOffsets();
    const QPoint margin = editWindow_->pos() - bars;
    const int barWidth = editWindow_->verticalScrollBar()->width();
    PaintMarginBox(painter, {width() - barWidth, bars.y(), barWidth, margin.y()}, Qt::Vertical);
    if (const QScrollBar* bar = editWindow_->horizontalScrollBar(); bar->isVisible()) {
        PaintMarginBox(painter, {bars.x(), height() - bar->height(), margin.x(), bar->height()},
                       Qt::Horizontal);
    }
}

void CHtwView::PaintMarginBox(QPainter& painter, const QRect& box, Qt::Orientation edges) const {
    // A box this thin has no room for its two edge lines. A margin of 0 also ends here.
    if (box.width() < 2 || box.height() < 2) return;
    painter.fillRect(box, palette().mid());
    // The inner fill leaves one pixel of the darker colour along the two long sides of the scroll
    // bar that the box continues.
    painter.fillRect(edges == Qt::Vertical ? box.adjusted(1, 0, -1, 0) : box.adjusted(0, 1, 0, -1),
                     palette().window());
}

void CHtwView::ResetOtherCarets() const {
    for (const View* view : Doc().Views()) {
        // The cast relies on the template, which creates nothing but `CHtwView` for these
        // documents.
        if (view != this) static_cast<const CHtwView*>(view)->EditWindow().ResetCaret();
    }
}

void CHtwView::OnHtmlPage() {
    if (Doc().IsReadOnlyBeep()) return;
    // The sheet is given a copy, so the document changes only through `SetPageValues` after a true
    // result.
    PageValues values = Doc().Model().Page().values;
    if (CHPagePS(values, g_htwPageSheetPage, FieldBytes::ShiftJisText).Run()) {
        Doc().SetPageValues(values);
    }
}

void CHtwView::OnPrintPreview() {
    HtwPrintJob job(Doc());
    // The callback holds `job` by reference, so it may run only until `ShowPrintPreview` returns.
    ShowPrintPreview(Doc(), job, /*pagesShown=*/1, [this, &job](int sheets) {
        if (ShowPrintDialog(Doc(), {.pageCount = sheets})) Print(job);
    });
}

void CHtwView::ShowFindReplaceDialog(CSearchDialog::Kind kind) {
    HtwEditor& editor = editWindow_->Editor();
    editor.ClearUndo();
    if (g_htwFindDialog && g_htwFindDialog->isVisible()) {
        if (g_htwFindDialog->GetKind() == kind && g_htwFindOwner == this)
            return g_htwFindDialog->activateWindow();
        // A dialog of the other kind, or one that belongs to another view, is replaced and not
        // reused.
        g_htwFindDialog->close();
    }

    SearchRequest start = g_htwLastSearch;
    const std::string_view selected = editor.SelectedBytes();
    // The selection becomes the text to find only if there is one and it fits the field; otherwise
    // the last search stays. `start` is a copy, so opening the dialog does not alter what is
    // remembered.
    if (!selected.empty() && selected.size() <= kMaxFindLength) start.find = selected;
    g_htwFindDialog =
        new CSearchDialog(this, kind, CSearchDialog::Style::Plain, start, FieldBytes::ShiftJisText);
    g_htwFindOwner = this;
    connect(g_htwFindDialog, &CSearchDialog::Requested, this, &CHtwView::OnFindReplace);
    g_htwFindDialog->show();
}

void CHtwView::OnFindReplace(const SearchRequest& request) {
    // Leaving before the exchange keeps a mere close from replacing the remembered search.
    if (request.action == SearchAction::Close) return;
    const std::string lastReplace = std::exchange(g_htwLastSearch, request).replace;
    if (request.action == SearchAction::FindNext) {
        // A plain search keeps the earlier replacement text. After replacing "cat" with "dog", a
        // search for "bird" still leaves "dog" for the next Replace dialog.
        g_htwLastSearch.replace = lastReplace;
        editWindow_->OnFindNext(request);
    } else {
        editWindow_->OnReplace(request);
    }
}
