// The area of the main window that holds the document windows, and knows which view is active.
#pragma once

#include <QMdiArea>
#include <list>
#include <vector>

#include "base/window_placement.h"
#include "platform/document.h"

class Workspace : public QMdiArea {
    Q_OBJECT

public:
    explicit Workspace(QWidget* parent);

    DocTemplate& AddTemplate(DocTemplate::Kind kind);
    // Those of every template.
    std::vector<std::shared_ptr<Document>> Documents() const;

    // Both stay what they are while the focus is in a dialog or in another program.
    View* ActiveView() const { return activeView_; }
    ChildFrame* ActiveFrame() const;
    // Oldest first.
    std::vector<ChildFrame*> Frames() const;

    // Gives the document one more window.
    ChildFrame& AddFrame(Document& document);
    void RemoveFrames(const std::vector<ChildFrame*>& frames);
    void Activate(View& view);

    // While frames are held, as when a cabinet reopens its documents, new ones wait for
    // `ShowFrame`.
    void HoldNewFrames(bool hold) { holdNewFrames_ = hold; }
    void ShowFrame(ChildFrame& frame, ShowCommand command);
    void MaximizeActiveFrame();
    // Lines the minimised frames up along the bottom.
    void ArrangeIcons();

signals:
    // Null when the last window has closed.
    void ActiveViewChanged(View* view);
    // A document opened, closed or took another title.
    void DocumentsChanged();
    void ModifiedChanged(Document* document);
    // The document was opened or saved, and has just been titled after its file.
    void FileUsed(Document* document);

private:
    void OnFocusChanged(QWidget* focus);
    void SetActiveView(View* view);

    std::list<DocTemplate> templates_;
    View* activeView_ = nullptr;
    bool holdNewFrames_ = false;
    bool removing_ = false;
};
