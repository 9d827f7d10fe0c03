/*
 * Shows the live cabinet's files in a workspace window and opens those the user picks. The window
 * is a document and view pair made from a template, although the document has no file behind it.
 * InstallFileList creates the template and has to run before the other two functions, which use it
 * unchecked. A refresh goes through the template's documents to their views, and each view then
 * reads the list anew from g_cabinet.
 */
#include "custom/ui/file_list_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ascii.h"
#include "base/paths.h"
#include "platform/command_widgets.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "res/strings_custom.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"

namespace {

constexpr int kColumnPadding = 15;

// The text shown for a path, which is also its sort key. It depends on g_fullPathFileList, so the
// list has to be refilled when that setting changes.
std::string ListedName(const std::string& path) {
    return g_fullPathFileList != 0 ? path : GetFileNameWithExt(path);
}

// It stands for no file, so it is never read or written.
class CCabinetFileDoc : public Document {
public:
    using Document::Document;

    // One table for all documents of this class, created on first use. It starts empty, and
    // InstallFileList binds the close command to it.
    static CommandMap<CCabinetFileDoc>& Commands() {
        static CommandMap<CCabinetFileDoc> commands;
        return commands;
    }

    bool OnOpenDocument(const std::string&) override { return false; }
    bool DoSave(const std::string&) override { return false; }

protected:
    const CommandTable& Bindings() const override { return Commands(); }
};

class CCabinetFileView : public View {
public:
    explicit CCabinetFileView(Document& document);

    void OnUpdate(Hint) override { FillList(); }

protected:
    const CommandTable& Bindings() const override {
        static const CommandTable none;
        return none;
    }
    // The list passes Enter on.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillList();
    void OpenSelected();

    QTreeWidget* list_ = new QTreeWidget;
    // Full paths, kept because a row may show just the file name. Sorted together with the
    // display, so a row number is an index here.
    std::vector<std::string> paths_;  // in the order of the rows
};

CCabinetFileView::CCabinetFileView(Document& document) : View(document) {
    list_->setHeaderLabel(Tr(Str::FileNameColumn));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setTextElideMode(Qt::ElideMiddle);
    // The column spans a wider window, and a narrower one scrolls.
    list_->header()->setMinimumSectionSize(g_pathItemLength * fontMetrics().horizontalAdvance('A') +
                                           kColumnPadding);
    list_->header()->setStretchLastSection(true);
    connect(list_, &QTreeWidget::doubleClicked, this, [this](const QModelIndex& index) {
        // The path is copied because opening a cabinet refills paths_, which would leave a
        // reference into it dangling during the call.
        App().OpenListedFile(std::string(paths_[index.row()]));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    // Focus given to the view goes to the list, so the arrow keys work at once.
    setFocusProxy(list_);
    FillList();
}

void CCabinetFileView::keyPressEvent(QKeyEvent* event) {
    // Return is the key on the main keyboard and Enter the one on the number pad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OpenSelected();
    else
        View::keyPressEvent(event);
}

void CCabinetFileView::FillList() {
    paths_ = g_cabinet.live.fileList;
    // Sorts by the text on display without regard to case. With names only, "/b/A.txt" comes
    // before "/a/b.txt"; with full paths the order is the reverse.
    std::ranges::stable_sort(paths_, LessNoCase, ListedName);
    list_->clear();
    const QIcon icon = NamedIcon("document");
    for (const std::string& path : paths_)
        (new QTreeWidgetItem(list_, {FromPath(ListedName(path))}))->setIcon(0, icon);
    // Makes the first row current, so Enter has something to open. For an empty list the item is
    // null and no row becomes current.
    list_->setCurrentItem(list_->topLevelItem(0));
}

void CCabinetFileView::OpenSelected() {
    // Opening a cabinet refills the list.
    std::vector<std::string> chosen;
    // Collects every chosen path before opening the first, since both the rows and paths_ may be
    // replaced in between.
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        if (list_->topLevelItem(row)->isSelected()) chosen.push_back(paths_[row]);
    for (const std::string& path : chosen) App().OpenListedFile(path);
}

}  // namespace

void InstallFileList() {
    g_fileListTemplate = &MainFrame().GetWorkspace().AddTemplate(DocTemplate::Kind{
        .createDocument =
            [](DocTemplate& owner, const OpenRequest&) {
                return std::make_shared<CCabinetFileDoc>(owner);
            },
        .createView = [](Document& document) { return new CCabinetFileView(document); },
        .splittable = false,
        .alwaysMaximized = true,
    });
    // Switching cabinets replaces the files to show, so the window follows that signal.
    QObject::connect(&MainFrame(), &CMainFrame::CabinetSwitched, RefreshFileList);
    CCabinetFileDoc::Commands().Bind(Cmd::FileClose, &Document::OnCloseDocument);
}

// Opens the window, or brings the existing one to the front and maximizes it, so this function
// never adds a second. Returns true if the window was created by this call.
bool ShowFileListWindow() {
    const auto documents = g_fileListTemplate->Documents();
    if (documents.empty()) {
        g_fileListTemplate->NewDocument()->SetTitle(Tr(Str::FileListTitle));
    } else {
        documents.front()->Views().front()->Activate();
        MainFrame().GetWorkspace().MaximizeActiveFrame();
    }
    // Tests the list fetched before NewDocument ran, so it is still empty after a window was
    // created.
    return documents.empty();
}

// Has every open file list reread the cabinet. Without such a window there are no documents and
// nothing happens.
void RefreshFileList() {
    for (const auto& document : g_fileListTemplate->Documents())
        document->UpdateAllViews(Hint::ContentReplaced);
}
