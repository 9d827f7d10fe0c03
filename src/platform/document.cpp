/*
 * Creates documents through a template, keeps the open ones in its list, and tells the workspace
 * by signals when a title, a path, the modified flag or the list changes. A document enters the
 * list in `Show`, which then has the workspace add a frame; `OnCloseDocument` takes it out and has
 * its frames removed. A document finds its frames through its views, each of which looks for the
 * frame among its parents.
 */
#include "platform/document.h"

#include <algorithm>

#include "base/paths.h"
#include "platform/child_frame.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "res/strings.h"

void Document::SetTitle(const QString& title) {
    title_ = title;
    TitleFrames();
    emit template_.GetWorkspace().DocumentsChanged();
}

void Document::SetPath(const std::string& path) {
    path_ = FullPath(path);
    SetTitle(FromPath(GetFileNameWithExt(path_)));
    emit template_.GetWorkspace().FileUsed(this);
}

void Document::SetModifiedFlag(bool modified) {
    // Only a real change is announced, and only while the document is open, so the flag can be set
    // during loading without a signal.
    if (std::exchange(modified_, modified) != modified && open_) {
        emit template_.GetWorkspace().ModifiedChanged(this);
    }
}

bool Document::IsReadOnlyBeep() const {
    if (IsReadOnly()) Beep();
    return IsReadOnly();
}

void Document::UpdateAllViews(Hint hint, const View* except) {
    // The walk goes over a copy, so that `views_` may change during an update without upsetting
    // the loop.
    for (View* view : std::vector(views_)) {
        if (view != except) view->OnUpdate(hint);
    }
}

bool Document::SaveModified() {
    if (!modified_) return true;
    // Events get through while the question is open and may close the document; this keeps it
    // alive until the return.
    const std::shared_ptr<Document> self = shared_from_this();
    const Answer answer = ShowMessage(Tr(Str::SaveChanges).arg(title_), Buttons::YesNoCancel);
    // `DoSave` gets a copy because it may set `path_` while it still reads its argument. For an
    // untitled document the path is empty, so a name is asked for.
    return answer == Answer::No || (answer == Answer::Yes && DoSave(std::string(path_)));
}

void Document::OnCloseDocument() {
    // A second call, perhaps from within the first, returns here.
    if (!std::exchange(open_, false)) return;
    // The views keep the document alive until control is back in the event loop.
    std::erase(template_.documents_, shared_from_this());
    Workspace& workspace = template_.GetWorkspace();
    workspace.RemoveFrames(Frames());
    emit workspace.DocumentsChanged();
}

std::vector<ChildFrame*> Document::Frames() const {
    std::vector<ChildFrame*> frames;
    for (const View* view : views_) {
        // The panes of a split frame share it, so it is entered once, in the order of the views.
        if (std::ranges::count(frames, &view->Frame()) == 0) frames.push_back(&view->Frame());
    }
    return frames;
}

void Document::TitleFrames() {
    const std::vector<ChildFrame*> frames = Frames();
    // Qt takes a lone "[*]" for the place of its own modified mark.
    const QString title = QString(title_).replace("[*]", "[*][*]");
    int number = 0;
    for (ChildFrame* frame : frames) {
        // Two frames of "notes" become "notes:1" and "notes:2"; a single one carries the plain
        // title.
        frame->setWindowTitle(frames.size() > 1 ? title + ':' + QString::number(++number) : title);
    }
}

// Left to `QWidget`, the children would be deleted only after `document_` had been released.
View::~View() {
    // The children use the document, which may go with this view.
    while (auto* child = findChild<QWidget*>({}, Qt::FindDirectChildrenOnly)) delete child;
}

// The view must be somewhere inside a child frame, since the walk up ends only there.
ChildFrame& View::Frame() const {
    QWidget* ancestor = parentWidget();
    while (qobject_cast<ChildFrame*>(ancestor) == nullptr) ancestor = ancestor->parentWidget();
    return static_cast<ChildFrame&>(*ancestor);
}

void View::Activate() {
    document_->Template().GetWorkspace().Activate(*this);
}

void View::OnUpdate(Hint /*hint*/) {
    update();
}

Document* DocTemplate::FindDocument(const std::string& path) const {
    const std::string resolved = ResolvedPath(path);
    for (const auto& document : documents_) {
        if (!document->Path().empty() && ResolvedPath(document->Path()) == resolved)
            return document.get();
    }
    return nullptr;
}

Document* DocTemplate::NewDocument(const OpenRequest& request) {
    const std::shared_ptr<Document> document = kind_.createDocument(*this, request);
    // Set directly, as there is no frame to title yet and `Show` announces the document. The count
    // does not go down when documents close, so a template does not repeat a number.
    document->title_ = kind_.untitledName + QString::number(++untitledCount_);
    return Show(document);
}

Document* DocTemplate::OpenDocument(const std::string& path, const OpenRequest& request) {
    const std::shared_ptr<Document> document = kind_.createDocument(*this, request);
    if (!document->OnOpenDocument(path)) return nullptr;
    // The path comes before `Show`, so that title and path are in place when the frame is added.
    document->SetPath(path);
    return Show(document);
}

Document* DocTemplate::Show(const std::shared_ptr<Document>& document) {
    // Open and listed first, so that the workspace finds a complete document while it adds the
    // frame.
    document->open_ = true;
    documents_.push_back(document);
    workspace_.AddFrame(*document);
    emit workspace_.DocumentsChanged();
    return document.get();
}
