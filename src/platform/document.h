// Documents, the views that show them, and the templates that create both.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/file_format.h"
#include "platform/commands.h"

class ChildFrame;
class DocTemplate;
class View;
class Workspace;

// What a document tells its views. Changes of text reach them through the model's observers.
enum class Hint {
    ContentReplaced = 16,
    LayoutChanged = 32,      // the font or a layout setting
    AttributesChanged = 33,  // colours and the like: repaint
};

// What kind of document the opener wants.
struct OpenRequest {
    DocMode mode = DocMode::Text;
    bool html = false;  // a text document with the tag commands
    TextCode code = TextCode::Auto;
};

// Its template and its views share it. Code that lets events through while it works on a document
// keeps `shared_from_this()`, and asks `IsOpen` afterwards.
class Document : public CommandTarget, public std::enable_shared_from_this<Document> {
public:
    explicit Document(DocTemplate& owner) : template_(owner) {}

    DocTemplate& Template() const { return template_; }
    bool IsOpen() const { return open_; }

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    // Empty for an untitled document.
    const std::string& Path() const { return path_; }
    // Also titles the document after the file, and enters it in the recent files.
    void SetPath(const std::string& path);

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);
    bool IsReadOnly() const { return readOnly_; }
    // For an edit to ask first: it also beeps when it is.
    bool IsReadOnlyBeep() const;
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // An open document has at least one.
    const std::vector<View*>& Views() const { return views_; }
    void UpdateAllViews(Hint hint, const View* except = nullptr);

    // Reads the file, before there is any view. It reports its own failure.
    virtual bool OnOpenDocument(const std::string& path) = 0;
    // Saves to `path`, or asks for a name when that is empty. It reports its own failure.
    virtual bool DoSave(const std::string& path) = 0;
    // Offers to save a modified document. False for Cancel or a failed save.
    bool SaveModified();
    // Closes every window of the document without a question.
    void OnCloseDocument();

private:
    friend class ChildFrame;
    friend class DocTemplate;

    std::vector<ChildFrame*> Frames() const;
    void TitleFrames();

    DocTemplate& template_;
    QString title_;
    std::string path_;
    std::vector<View*> views_;
    bool open_ = false;
    bool modified_ = false;
    bool readOnly_ = false;
};

// One pane of a child frame. A view that passes the focus on to a child names it its focus proxy.
class View : public QWidget, public CommandTarget {
    Q_OBJECT

public:
    explicit View(Document& document) : document_(document.shared_from_this()) {}
    ~View() override;

    Document& GetDocument() const { return *document_; }
    // Valid from the end of the view's constructor on.
    ChildFrame& Frame() const;
    // Brings the view's frame to the front and gives the view the focus.
    void Activate();

    virtual void OnUpdate(Hint hint);
    // The child window that is asked for a command before the view is, if there is one.
    virtual CommandTarget* EditTarget() { return nullptr; }

signals:
    // The view has left its document and its frame. It is deleted once control is back in the event
    // loop.
    void Closed();

private:
    std::shared_ptr<Document> document_;
};

class DocTemplate {
public:
    struct Kind {
        QString untitledName;  // a number is added
        std::function<std::shared_ptr<Document>(DocTemplate&, const OpenRequest&)> createDocument;
        std::function<View*(Document&)> createView;
        bool splittable = true;
        bool alwaysMaximized = false;  // otherwise only the first document's frame is
    };

    DocTemplate(Workspace& workspace, Kind kind) : workspace_(workspace), kind_(std::move(kind)) {}

    Workspace& GetWorkspace() const { return workspace_; }
    const Kind& GetKind() const { return kind_; }

    // The open documents, oldest first. It is a copy, so a walk over it may close them.
    std::vector<std::shared_ptr<Document>> Documents() const { return documents_; }
    // Any name of the file will do.
    Document* FindDocument(const std::string& path) const;

    // Both return null on failure, which has been reported.
    Document* NewDocument(const OpenRequest& request = {});
    Document* OpenDocument(const std::string& path, const OpenRequest& request);

private:
    friend class Document;

    Document* Show(const std::shared_ptr<Document>& document);

    Workspace& workspace_;
    Kind kind_;
    std::vector<std::shared_ptr<Document>> documents_;
    int untitledCount_ = 0;
};
