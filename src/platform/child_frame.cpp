/*
 * Shows a document in an MDI subwindow, in one pane or a 2 x 2 grid, and remembers where the frame
 * belongs when it is neither maximised nor minimised. Dragging a bar and toggling both go through
 * Split(), which gives both rows the same widths, then opens or closes views to match what is in
 * sight. A stored placement is fitted again whenever the main window is resized, until
 * NoteNormalGeometry() finds the frame elsewhere and drops it.
 */
#include "platform/child_frame.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "platform/command_widgets.h"
#include "platform/placement.h"
#include "platform/workspace.h"

namespace {

constexpr int kMinPaneSize = 10;

// The holder stays in its splitter while views come and go inside it. Its layout sets no size
// constraint, so a view's own minimum cannot stop the pane from shrinking to kMinPaneSize.
QWidget* NewPaneHolder() {
    auto* holder = new QWidget;
    holder->setMinimumSize(kMinPaneSize, kMinPaneSize);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    return holder;
}

QSplitter* NewSplitter(Qt::Orientation orientation) {
    auto* splitter = new QSplitter(orientation);
    // Views come and go only when the bar is let go.
    splitter->setOpaqueResize(false);
    return splitter;
}

}  // namespace

ChildFrame::ChildFrame(Document& document) : document_(document) {
    setWindowIcon(NamedIcon("document"));
    if (document.Template().GetKind().splittable) {
        BuildSplitters();
    } else {
        // Without splitters only pane 0 gets a holder and rows_ stays null, so Split() must not be
        // called on such a frame.
        panes_[0].holder = NewPaneHolder();
        setWidget(panes_[0].holder);
    }
    OpenView(panes_[0]);
    activeView_ = panes_[0].view;
    document_.TitleFrames();
}

void ChildFrame::BuildSplitters() {
    rows_ = NewSplitter(Qt::Vertical);
    for (std::size_t row = 0; row < 2; ++row) {
        QSplitter* columns = columns_[row] = NewSplitter(Qt::Horizontal);
        for (std::size_t column = 0; column < 2; ++column) {
            columns->addWidget(panes_[2 * row + column].holder = NewPaneHolder());
        }
        columns->setSizes(widths_);
        rows_->addWidget(columns);
        // The widths of the dragged row become those of both rows, which keeps the columns in
        // line. setSizes() emits no splitterMoved, so Split() does not set itself off again.
        connect(columns, &QSplitter::splitterMoved, this,
                [this, columns] { Split(rows_->sizes(), columns->sizes()); });
    }
    rows_->setSizes({1, 0});
    connect(rows_, &QSplitter::splitterMoved, this, [this] { Split(rows_->sizes(), widths_); });
    setWidget(rows_);
}

std::vector<View*> ChildFrame::Views() const {
    std::vector<View*> views;
    for (const Pane& pane : panes_) {
        if (pane.view != nullptr) views.push_back(pane.view);
    }
    return views;
}

void ChildFrame::ToggleSplit() {
    if (Views().size() < panes_.size()) {
        Split({height(), height()}, {width(), width()});
        return;
    }
    const auto active =
        static_cast<int>(std::ranges::find(panes_, activeView_, &Pane::view) - panes_.begin());
    // The sizes are weights, and a zero collapses its row or column. Active pane 2, at the lower
    // left, gives heights {0, 1} and widths {1, 0}.
    Split({1 - active / 2, active / 2}, {1 - active % 2, active % 2});
}

void ChildFrame::Split(const QList<int>& heights, const QList<int>& widths) {
    widths_ = widths;
    rows_->setSizes(heights);
    for (QSplitter* columns : columns_) columns->setSizes(widths_);

    // The new views come first, so that the document is never without one.
    std::vector<Pane*> covered;
    for (int i = 0; i < std::ssize(panes_); ++i) {
        Pane& pane = panes_[static_cast<std::size_t>(i)];
        const bool inSight = heights[i / 2] > 0 && widths_[i % 2] > 0;
        if (inSight && pane.view == nullptr) OpenView(pane);
        if (!inSight && pane.view != nullptr) covered.push_back(&pane);
    }
    for (Pane* pane : covered) CloseView(*pane);
    // The active view may be among those just closed; the first one left in reading order then
    // takes its place.
    if (std::ranges::count(Views(), activeView_) == 0) activeView_ = Views().front();
    activeView_->Activate();
}

void ChildFrame::ActivatePane(int step) {
    const std::vector<View*> views = Views();
    const auto current = std::ranges::find(views, activeView_) - views.begin();
    // Adding the count keeps a step back from going below zero: with 4 views, index 0 and step -1
    // give (0 + 4 - 1) % 4 = 3.
    views[static_cast<std::size_t>(current + std::ssize(views) + step) % views.size()]->Activate();
}

void ChildFrame::OpenView(Pane& pane) {
    pane.view = document_.Template().GetKind().createView(document_);
    pane.view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pane.holder->layout()->addWidget(pane.view);
    pane.view->show();
    document_.views_.push_back(pane.view);
}

void ChildFrame::CloseView(Pane& pane) {
    // Pane and document forget the view before Closed() goes out, so a receiver no longer finds it
    // in either. deleteLater() keeps the object alive for callers still on the stack.
    View* view = std::exchange(pane.view, nullptr);
    std::erase(document_.views_, view);
    emit view->Closed();
    view->hide();
    view->deleteLater();
}

void ChildFrame::CloseViews() {
    for (Pane& pane : panes_) {
        if (pane.view != nullptr) CloseView(pane);
    }
    document_.TitleFrames();
}

WindowPlacement ChildFrame::Placement() const {
    WindowPlacement placement =
        PlacementOf(*this, normalGeometry_.isValid() ? normalGeometry_ : QRect({}, sizeHint()));
    // The stored rectangle is reported unfitted, so a small main window does not shrink it.
    if (placed_) {
        placement.left = placed_->left;
        placement.top = placed_->top;
        placement.right = placed_->right;
        placement.bottom = placed_->bottom;
    }
    return placement;
}

void ChildFrame::SetPlacement(const WindowPlacement& placement) {
    if (!NormalRect(placement, window()->rect())) return;
    placed_ = placement;
    // The frame must already be inside the main window, as window() supplies both the bounds and
    // the resize events. Installing the same filter again does not double it.
    window()->installEventFilter(this);
    FitPlacement();
}

std::optional<QRect> ChildFrame::PlacedRect() const {
    return placed_ ? NormalRect(*placed_, window()->rect()) : std::nullopt;
}

void ChildFrame::FitPlacement() {
    const std::optional<QRect> rect = PlacedRect();
    if (!rect) return;
    normalGeometry_ = *rect;
    if (!isMaximized() && !isMinimized()) setGeometry(*rect);
}

QSize ChildFrame::sizeHint() const {
    return parentWidget() != nullptr
               ? (parentWidget()->size() * 3 / 4).expandedTo(minimumSizeHint())
               : minimumSizeHint();
}

QSize ChildFrame::minimumSizeHint() const {
    return isMinimized() ? QMdiSubWindow::minimumSizeHint() : QSize(160, 80);
}

bool ChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize) FitPlacement();
    return QMdiSubWindow::eventFilter(watched, event);
}

void ChildFrame::changeEvent(QEvent* event) {
    constexpr Qt::WindowStates kMinimizedOrMaximized = Qt::WindowMinimized | Qt::WindowMaximized;
    const bool restored = event->type() == QEvent::WindowStateChange && placed_ &&
                          static_cast<QWindowStateChangeEvent*>(event)->oldState().testAnyFlags(
                              kMinimizedOrMaximized) &&
                          !windowState().testAnyFlags(kMinimizedOrMaximized);
    if (!restored) return QMdiSubWindow::changeEvent(event);
    // Qt puts the frame back where it stood when it was maximised, in part through posted events.
    restoring_ = true;
    // restoring_ has to be set before this call, or moves made during it would pass for the user's
    // and drop placed_. The zero timer lets the event loop run in between, then puts the fitted
    // rectangle back.
    QMdiSubWindow::changeEvent(event);
    QTimer::singleShot(0, this, [this] {
        restoring_ = false;
        FitPlacement();
    });
}

void ChildFrame::closeEvent(QCloseEvent* event) {
    // The workspace takes the frame away, not Qt.
    event->ignore();
    // While the document has other frames, just this one goes and nothing is asked about saving.
    // For the last frame, a false SaveModified() leaves the document open.
    if (document_.Frames().size() > 1) {
        document_.Template().GetWorkspace().RemoveFrames({this});
    } else if (document_.SaveModified()) {
        document_.OnCloseDocument();
    }
}

void ChildFrame::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    NoteNormalGeometry();
}

void ChildFrame::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    NoteNormalGeometry();
}

void ChildFrame::NoteNormalGeometry() {
    // In these states geometry() is not the normal rectangle, and noting it would overwrite the
    // one to go back to.
    if (restoring_ || isMaximized() || isMinimized()) return;
    // Only the user, or an arrangement of the windows, puts the frame anywhere else.
    if (placed_ && geometry() != PlacedRect()) placed_.reset();
    normalGeometry_ = geometry();
}
