/*
 * Builds the main window and keeps its menus and bars in step with the active document and the
 * settings. A change of the active view picks the menu set and may clear the line and column
 * panes, while the mode panes are also refreshed whenever the event loop is about to wait, so a
 * change of format or overwrite mode needs no notice. Closing stores the placement that
 * `ShowWithSavedPlacement` reads at a later start, then offers to save before the documents close.
 * Dropped files are opened through the application object.
 */
#include "shell/ui/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "base/paths.h"
#include "base/units.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "res/strings_shell.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/cabinet_documents.h"
#include "shell/ui/main_toolbar.h"
#include "shell/ui/tab_bar.h"
#include "shell/ui/window_list.h"

namespace {

// Set in the constructor and cleared at the end of the destructor; `MainFrame()` dereferences it
// unchecked, so it may be called only in between.
CMainFrame* g_mainFrame = nullptr;

struct Accelerator {
    QKeyCombination keys;
    Cmd id;
};

constexpr Accelerator kAccelerators[] = {
    {Qt::AltModifier | Qt::Key_Backspace, Cmd::Undo},
    {Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Backspace, Cmd::Redo},
    {Qt::Key_F1, Cmd::Help},
    {Qt::ShiftModifier | Qt::Key_F1, Cmd::ContextHelp},
};

// By `TextCode` and `LineEnd`.
constexpr std::array kCodePaneTexts = {"", "SJIS", "JIS", "EUC"};
constexpr std::array kLineEndPaneTexts = {"", "CRLF", " CR", " LF"};

std::vector<std::string> LocalFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        // A name need not be UTF-8, so it is never decoded into a string of characters.
        const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
        if (url.isLocalFile() && (url.host().isEmpty() || url.host() == "localhost"))
            paths.push_back(QByteArray::fromPercentEncoding(encoded).toStdString());
    }
    return paths;
}

}  // namespace

CMainFrame& MainFrame() {
    return *g_mainFrame;
}

// The local static is built on first use, so commands can be bound before a frame exists.
CommandMap<CMainFrame>& CMainFrame::Commands() {
    static CommandMap<CMainFrame> commands;
    return commands;
}

CMainFrame::CMainFrame()
    : workspace_(new Workspace(this)),
      menus_(*menuBar(), [this](CommandMenu& menu) { AddWindowList(menu, *workspace_); }) {
    // Neither the menus nor the window on the screen need a font, which the status bar is the
    // first to ask for; see app/startup.cpp.
    create();
    statusBar_ = new CMainStatusBar(this);
    // Set before `CreateBars`, so that code building the bars can already call `MainFrame()`.
    g_mainFrame = this;
    SetMainWindow(this);
    setCentralWidget(workspace_);
    setStatusBar(statusBar_);
    setAcceptDrops(true);
    // The bars are shown and hidden through the settings alone.
    setContextMenuPolicy(Qt::NoContextMenu);
    AddAccelerators();

    connect(workspace_, &Workspace::ActiveViewChanged, this, &CMainFrame::OnActiveViewChanged);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CMainFrame::UpdateModePanes);
    CreateBars();
    // The tool bar and tab bar pointers are null until `CreateBars` has run.
    ApplyBarSettings();
}

CMainFrame::~CMainFrame() {
    for (const auto& document : workspace_->Documents()) document->OnCloseDocument();
    // Closed windows go before the workspace whose templates their documents know.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The workspace is a child widget and outlives this body; its signals must not reach a frame
    // whose members are gone.
    workspace_->disconnect();
    g_mainFrame = nullptr;
}

void CMainFrame::AddAccelerators() {
    for (const Accelerator& accelerator : kAccelerators) {
        new QShortcut(QKeySequence(accelerator.keys), this, this,
                      [id = accelerator.id] { SendCommand(id); });
    }
}

View* CMainFrame::GetActiveView() const {
    return workspace_->ActiveView();
}

TextView* CMainFrame::GetActiveTextView() const {
    View* view = GetActiveView();
    const bool text = view != nullptr && &view->GetDocument().Template() == g_textTemplate;
    return text ? static_cast<TextView*>(view) : nullptr;
}

void CMainFrame::FocusActiveTextView() {
    if (View* view = GetActiveTextView()) view->setFocus();
}

void CMainFrame::ShowWithSavedPlacement() {
    const std::optional<WindowPlacement> placement = LoadWindowPlacement();
    const QRect desktop = screen()->availableVirtualGeometry();
    // A usable saved rectangle replaces this size; with 1920 by 1080 available it is 1440 by 810.
    // Without one, it is what a maximized window returns to.
    resize(screen()->availableSize() * 3 / 4);
    if (const auto rect = placement ? NormalRect(*placement, desktop) : std::nullopt)
        setGeometry(*rect);

    if (!placement || placement->show == ShowCommand::Maximized) {
        showMaximized();
    } else if (placement->show == ShowCommand::Minimized) {
        // A window that was minimized from the maximized state goes back to that state when
        // restored.
        const bool maximized = (placement->flags & WindowPlacement::kRestoreToMaximized) != 0;
        setWindowState(Qt::WindowMinimized | (maximized ? Qt::WindowMaximized : Qt::WindowNoState));
        show();
    } else {
        show();
    }
}

void CMainFrame::UpdateTitle() {
    const std::string name = GetFileNameWithExt(g_cabinetPath);
    setWindowTitle(Tr(Str::FrameTitle).arg(name.empty() ? " " : FromPath(name)));
}

void CMainFrame::ApplyBarSettings() {
    toolBar_->setVisible(g_displayToolBar != 0);
    tabBar_->setVisible(g_displayTabBar != 0);
    statusBar_->setVisible(g_displayStatusBar != 0);
}

void CMainFrame::ReformatAllTextDocs() {
    const WaitCursor wait;
    for (const auto& document : g_textTemplate->Documents()) {
        static_cast<TextDocument&>(*document).ApplyViewSettings();
    }
    FocusActiveTextView();
}

// Asks for documents of every kind, not only text, and stops at the first refusal.
bool CMainFrame::SaveAllModified() {
    return std::ranges::all_of(workspace_->Documents(), &Document::SaveModified);
}

void CMainFrame::OnActiveViewChanged() {
    const View* view = GetActiveView();
    const DocTemplate* kind = view != nullptr ? &view->GetDocument().Template() : nullptr;
    // File lists, and any other kind but the visual HTML editor, share the text menus.
    menus_.Show(kind == nullptr          ? MenuSet::NoDocument
                : kind == g_htmlTemplate ? MenuSet::HtmlVisual
                                         : MenuSet::Text);
    // An edit window fills them again when it gets the focus.
    const TextView* textView = GetActiveTextView();
    const bool binary =
        textView != nullptr && textView->GetTextDocument().Mode() == DocMode::Binary;
    if (view == nullptr || kind == g_fileListTemplate || binary) {
        for (const Pane pane : {Pane::Line, Pane::Column, Pane::ColumnLow})
            statusBar_->SetPaneTextCached(pane, {});
    }
    UpdateModePanes();
}

void CMainFrame::UpdateModePanes() {
    const TextView* view = GetActiveTextView();
    const TextDocument* document = view != nullptr ? &view->GetTextDocument() : nullptr;
    const bool showFormat =
        document != nullptr && document->Mode() == DocMode::Text && g_displayCodeEnter;
    // `Auto` stands for blank panes: binary mode, other kinds of document and a switched-off
    // display show no code or line end.
    const FileFormat format =
        showFormat ? document->Format() : FileFormat{TextCode::Auto, LineEnd::Auto};
    statusBar_->SetPaneTextCached(Pane::Code,
                                  kCodePaneTexts.at(static_cast<std::size_t>(format.code)));
    statusBar_->SetPaneTextCached(Pane::LineEnd,
                                  kLineEndPaneTexts.at(static_cast<std::size_t>(format.lineEnd)));
    statusBar_->SetPaneTextCached(Pane::Overwrite,
                                  document != nullptr && g_overwriteMode ? "OVR" : "");
    statusBar_->SetPaneTextCached(Pane::ReadOnly,
                                  document != nullptr && document->IsReadOnly() ? "READ" : "");
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    emit Closing();
    // The normal rectangle is stored even for a maximized window, so that it still has a size to
    // return to.
    WindowPlacement placement = PlacementOf(*this, normalGeometry());
    if (isMaximized()) placement.flags = WindowPlacement::kRestoreToMaximized;
    SaveWindowPlacement(placement);
    SaveCabinet();

    // Ignoring the event keeps the window open after Cancel or a failed save; no document has been
    // closed yet.
    if (!SaveAllModified()) return event->ignore();
    for (const auto& document : workspace_->Documents()) document->OnCloseDocument();
    SetMainWindow(nullptr);
    emit Closed();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // An event that is not accepted refuses the drag, so data without a local file cannot be
    // dropped.
    if (LocalFiles(*event->mimeData()).empty()) return;
    // The file stays where it is, whatever the file manager proposes.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The paths are copied into the timer's function now, because the mime data belongs to the drag
// and may be gone when the timer runs. A file that fails is reported by `OpenDocumentFile`, and
// the next one is still tried.
void CMainFrame::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Opening may show a message, for which the program that drags must not wait.
    QTimer::singleShot(0, this, [paths = LocalFiles(*event->mimeData())] {
        for (const std::string& path : paths) App().OpenDocumentFile(path);
    });
}
