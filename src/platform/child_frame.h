// A document's window in the workspace: up to 2 x 2 panes, each with a view of its own.
#pragma once

#include <QMdiSubWindow>
#include <array>
#include <optional>

#include "base/window_placement.h"
#include "platform/document.h"

class QSplitter;

// The second row and column start out collapsed. Dragging a splitter bar in from the edge creates
// their views, and dragging it back to an edge closes the views that it covers.
class ChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit ChildFrame(Document& document);

    Document& GetDocument() const { return document_; }
    View& ActiveView() const { return *activeView_; }
    void SetActiveView(View& view) { activeView_ = &view; }
    // In reading order.
    std::vector<View*> Views() const;

    // Splits into four panes; when there are four, goes back to the active one.
    void ToggleSplit();
    // Moves the focus `step` panes on, round the frame.
    void ActivatePane(int step);

    WindowPlacement Placement() const;
    // Takes the rectangle only; showing the frame is the workspace's part. Until the user moves or
    // sizes the frame, it keeps this rectangle, fitted into the main window as that changes size.
    void SetPlacement(const WindowPlacement& placement);

    // Takes the views away from the document, before the frame is deleted.
    void CloseViews();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Pane {
        QWidget* holder = nullptr;
        View* view = nullptr;
    };

    void BuildSplitters();
    void Split(const QList<int>& heights, const QList<int>& widths);
    void OpenView(Pane& pane);
    void CloseView(Pane& pane);
    void NoteNormalGeometry();
    std::optional<QRect> PlacedRect() const;
    void FitPlacement();

    Document& document_;
    QSplitter* rows_ = nullptr;
    std::array<QSplitter*, 2> columns_{};
    std::array<Pane, 4> panes_;
    QList<int> widths_{1, 0};
    View* activeView_ = nullptr;
    QRect normalGeometry_;
    // A window manager maximises the main window when it pleases, often after the documents of
    // the cabinet were placed in it: so the stored rectangle is kept, not what the provisional
    // size of the main window left of it.
    std::optional<WindowPlacement> placed_;
    // Qt restores a maximised frame to where it stood when it was maximised.
    bool restoring_ = false;
};
