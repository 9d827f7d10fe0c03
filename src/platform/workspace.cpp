/*
 * Keeps its own record of the active view in `activeView_`, because Qt has no active subwindow
 * while another window is in front. Frames that Qt activates, focus that moves between panes, and
 * calls to `Activate` all end in `SetActiveView`, which emits the signal only on a real change.
 * `removing_` silences the two Qt handlers while frames are closed. The casts from QMdiSubWindow
 * require that only a ChildFrame is ever added to the area.
 */
#include "platform/workspace.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/child_frame.h"

Workspace::Workspace(QWidget* parent) : QMdiArea(parent) {
    setActivationOrder(ActivationHistoryOrder);
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        if (frame == nullptr || removing_) return;
        View& view = static_cast<ChildFrame*>(frame)->ActiveView();
        // The frame that was active before is activated again whenever the main window is; the
        // focus then stays where it was, which may be the find box.
        if (&view == activeView_) return;
        SetActiveView(&view);
        view.setFocus();
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focus) { OnFocusChanged(focus); });
}

DocTemplate& Workspace::AddTemplate(DocTemplate::Kind kind) {
    // A list does not move its elements, so the reference outlasts later additions.
    return templates_.emplace_back(*this, std::move(kind));
}

std::vector<std::shared_ptr<Document>> Workspace::Documents() const {
    std::vector<std::shared_ptr<Document>> all;
    for (const DocTemplate& owner : templates_) {
        std::ranges::copy(owner.Documents(), std::back_inserter(all));
    }
    return all;
}

ChildFrame* Workspace::ActiveFrame() const {
    return activeView_ != nullptr ? &activeView_->Frame() : nullptr;
}

std::vector<ChildFrame*> Workspace::Frames() const {
    std::vector<ChildFrame*> frames;
    for (QMdiSubWindow* frame : subWindowList()) frames.push_back(static_cast<ChildFrame*>(frame));
    return frames;
}

ChildFrame& Workspace::AddFrame(Document& document) {
    const DocTemplate& owner = document.Template();
    // Decided before the new frame is shown, because showing it makes it the active one.
    const bool maximize = owner.GetKind().alwaysMaximized || owner.Documents().size() < 2 ||
                          (ActiveFrame() != nullptr && ActiveFrame()->isMaximized());
    auto* frame = new ChildFrame(document);
    addSubWindow(frame);
    if (holdNewFrames_) {
        frame->hide();
    } else {
        ShowFrame(*frame, maximize ? ShowCommand::Maximized : ShowCommand::Normal);
    }
    return *frame;
}

void Workspace::RemoveFrames(const std::vector<ChildFrame*>& frames) {
    const bool wasMaximized = ActiveFrame() != nullptr && ActiveFrame()->isMaximized();
    View* next = nullptr;
    // The list ends with the frame activated last, and the last match wins: with A, B and C
    // activated in that order and C removed, `next` is in B.
    for (QMdiSubWindow* window : subWindowList(ActivationHistoryOrder)) {
        auto* frame = static_cast<ChildFrame*>(window);
        if (std::ranges::count(frames, frame) == 0) next = &frame->ActiveView();
    }
    if (activeView_ != nullptr && std::ranges::count(frames, ActiveFrame()) == 0)
        next = activeView_;
    {
        // Qt activates other frames on the way; only the end counts.
        const QScopedValueRollback removing(removing_, true);
        for (ChildFrame* frame : frames) {
            frame->CloseViews();
            // This takes the frame out without deleting it. `deleteLater` waits for the event
            // loop, as the call may come from the frame's own event handling.
            removeSubWindow(frame);
            frame->deleteLater();
        }
    }
    if (next == nullptr) {
        SetActiveView(nullptr);
    } else if (wasMaximized) {
        ShowFrame(next->Frame(), ShowCommand::Maximized);
    } else if (!next->Frame().isMinimized()) {
        Activate(*next);
    } else {
        // `Activate` would restore the minimised frame.
        SetActiveView(next);
    }
}

void Workspace::Activate(View& view) {
    ChildFrame& frame = view.Frame();
    // Set before the activation, whose handler asks the frame for its active view, and again after
    // it, because focus that moves on the way can make another pane active.
    frame.SetActiveView(view);
    if (frame.isMinimized()) frame.showNormal();
    if (!frame.isHidden()) setActiveSubWindow(&frame);
    frame.SetActiveView(view);
    SetActiveView(&view);
    view.setFocus();
}

void Workspace::ShowFrame(ChildFrame& frame, ShowCommand command) {
    if (command == ShowCommand::Minimized) {
        frame.showMinimized();
        return;
    }
    if (command == ShowCommand::Maximized) {
        frame.showMaximized();
    } else {
        frame.show();
    }
    Activate(frame.ActiveView());
}

void Workspace::MaximizeActiveFrame() {
    if (ChildFrame* frame = ActiveFrame()) frame->showMaximized();
}

void Workspace::ArrangeIcons() {
    // The lower left corner of the next icon. In a viewport of 500 by 400, frames of 200 by 30 go
    // to (0, 370) and (200, 370); a third would reach 600, so it starts a row above at (0, 340).
    QPoint next(0, viewport()->height());
    for (ChildFrame* frame : Frames()) {
        if (!frame->isMinimized()) continue;
        if (next.x() > 0 && next.x() + frame->width() > viewport()->width()) {
            next = {0, next.y() - frame->height()};
        }
        frame->move(next.x(), next.y() - frame->height());
        next.rx() += frame->width();
    }
}

// A click into another pane of the active frame makes that pane's view the active one.
void Workspace::OnFocusChanged(QWidget* focus) {
    if (removing_ || activeView_ == nullptr) return;
    ChildFrame& frame = *ActiveFrame();
    for (View* view : frame.Views()) {
        // Nothing matches when the focus is null or outside the active frame, so the active view
        // stays.
        if (view != focus && !view->isAncestorOf(focus)) continue;
        frame.SetActiveView(*view);
        SetActiveView(view);
    }
}

void Workspace::SetActiveView(View* view) {
    // The member changes before the signal goes out, so receivers that call `ActiveView` get the
    // new view.
    if (std::exchange(activeView_, view) != view) emit ActiveViewChanged(view);
}
