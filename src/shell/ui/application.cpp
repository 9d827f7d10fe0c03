/*
 * Creates the main frame, tells commands which objects to try, and opens documents. The open
 * dialog, a replayed record and the recent files lead to OpenDocumentFile, which brings forward a
 * document that is already open or hands the file to a template; new documents go straight to a
 * template. The workspace's FileUsed signal keeps the recent files and their menu up to date. The
 * application object must exist before App() is called.
 */
#include "shell/ui/application.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "base/byte_io.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/units.h"
#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "res/strings.h"
#include "shell/model/settings.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/open_dialogs.h"
#include "shell/ui/window_marks.h"

namespace {

CQuenzApp* g_app = nullptr;

OpenRequest RequestFor(FileKind kind, TextCode code = TextCode::Auto) {
    // Kinds other than Binary and HtmlVisual become text, Html with the flag after the mode set. A
    // cabinet would pass as text too, so OnFileNew and OnFileOpen sort it out beforehand.
    const DocMode mode = kind == FileKind::Binary       ? DocMode::Binary
                         : kind == FileKind::HtmlVisual ? DocMode::HtmlVisual
                                                        : DocMode::Text;
    return {mode, kind == FileKind::Html, code};
}

DocTemplate& TemplateFor(const OpenRequest& request) {
    return request.mode == DocMode::HtmlVisual ? *g_htmlTemplate : *g_textTemplate;
}

// A name may come between double quotes; one that exists with its quotes is taken as it is.
std::string WithoutQuotes(const std::string& path) {
    if (FileExists(path)) return path;
    // For "a b.txt" given with its quotes, start is 1 and the closing quote at 8 makes a length of
    // 7. With no closing quote the length is huge and substr stops at the end; with no opening one
    // the name is cut at its first quote.
    const std::size_t start = path.starts_with('"') ? 1 : 0;
    return path.substr(start, path.find('"', start) - start);
}

bool IsHeld(Qt::KeyboardModifier key) {
    return QGuiApplication::keyboardModifiers().testFlag(key);
}

void ShowAboutBox(CQuenzApp& /*app*/) {
    QMessageBox box(QMessageBox::NoIcon, Tr("About Qiv Varno", "Qiv Varno について"),
                    Tr("Qiv Varno  Version %1\n\nA text editor for Shift JIS, JIS and EUC "
                       "text,\nprogram sources and HTML.",
                       "Qiv Varno  バージョン %1\n\nシフト JIS・JIS・EUC "
                       "のテキスト、\nプログラムのソース、HTML のためのテキストエディタ")
                        .arg(QApplication::applicationVersion()),
                    QMessageBox::Ok, DialogOwner());
    box.setIconPixmap(QApplication::windowIcon().pixmap(48));
    box.exec();
}

}  // namespace

CQuenzApp& App() {
    return *g_app;
}

CommandMap<CQuenzApp>& CQuenzApp::Commands() {
    static CommandMap<CQuenzApp> commands;
    return commands;
}

CQuenzApp::CQuenzApp() {
    g_app = this;
}

CQuenzApp::~CQuenzApp() {
    // The route reads frame_, so it is withdrawn before the frame goes. The frame goes before the
    // pointers are cleared, so that its own teardown still finds App() and the templates.
    SetCommandRoute(nullptr);
    frame_.reset();
    g_textTemplate = g_htmlTemplate = g_fileListTemplate = nullptr;
    g_app = nullptr;
}

void CQuenzApp::CreateMainFrame() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    g_screenPixelsPerInchX = qRound(screen.logicalDotsPerInchX());
    g_screenPixelsPerInchY = qRound(screen.logicalDotsPerInchY());
    frame_ = std::make_unique<CMainFrame>();

    // Runs anew at each call, since the active view changes. The order goes from the innermost
    // target outwards; without a view just the frame and the application are left.
    SetCommandRoute([this] {
        std::vector<CommandTarget*> route;
        if (View* view = frame_->GetActiveView())
            route = {view->EditTarget(), view, &view->GetDocument()};
        route.insert(route.end(), {frame_.get(), this});
        std::erase(route, nullptr);
        return route;
    });

    recentFiles_.Load(g_recentFileListCount);
    ShowRecentFiles();
    // With the frame as its context, the connection ends when the frame is destroyed, before the
    // application object captured here is gone.
    QObject::connect(&frame_->GetWorkspace(), &Workspace::FileUsed, frame_.get(),
                     [this](Document* document) {
                         if (g_longTitle) document->SetTitle(FromPath(document->Path()));
                         frame_->Marks().RestorePrefix(*document);
                         recentFiles_.Add(document->Path());
                         ShowRecentFiles();
                     });
}

void CQuenzApp::ShowRecentFiles() {
    QStringList labels;
    for (const std::string& label : recentFiles_.MenuLabels()) labels << FromPath(label);
    frame_->Menus().FillRange(kRecentFileCommands, labels);
}

Document* CQuenzApp::OpenDocumentFile(const std::string& path, const OpenRequest& request) {
    if (!CheckFreeMemory()) return nullptr;
    const std::string target = ResolvedPath(WithoutQuotes(path));
    if (target.size() >= kMaxPath) {
        ShowMessage(Str::FailedToOpen);
        return nullptr;
    }
    // Both templates are searched whatever mode is asked for, so that a file open in one mode is
    // not opened again in another. The request has no effect on a document found here.
    for (const DocTemplate* owner : {g_textTemplate, g_htmlTemplate}) {
        if (Document* open = owner != nullptr ? owner->FindDocument(target) : nullptr) {
            open->Views().front()->Activate();
            return open;
        }
    }
    return TemplateFor(request).OpenDocument(target, request);
}

Document* CQuenzApp::OpenListedFile(const std::string& path) {
    return OpenDocumentFile(
        path, RequestFor(KindByName(path, IsHeld(Qt::ControlModifier), IsHeld(Qt::ShiftModifier))));
}

Document* CQuenzApp::NewTextDocument() {
    return g_textTemplate->NewDocument();
}

void CQuenzApp::OnFileNew() {
    const std::optional<FileKind> kind = AskNewDocumentKind();
    if (kind == FileKind::Cabinet) {
        SendCommand(Cmd::NewCabinet);
    } else if (kind) {
        const OpenRequest request = RequestFor(*kind);
        TemplateFor(request).NewDocument(request);
    }
}

void CQuenzApp::OnFileOpen() {
    if (g_operationRecorder.IsPlaying()) return ReplayFileOpen();
    const OpenChoice choice = DoOpenDialog();
    for (const std::string& path : choice.paths) {
        // Decided for each file, so one selection may mix kinds. A cabinet among several files is
        // passed over: of one cabinet and two texts, the two texts are opened.
        const FileKind kind = choice.kind == FileKind::Auto ? DetectFileKind(path) : choice.kind;
        if (kind != FileKind::Cabinet) {
            OpenAs(path, kind, choice.code, choice.readOnly);
        } else if (choice.paths.size() == 1) {
            frame_->SwitchCabinet(path);
        }
    }
}

void CQuenzApp::ReplayFileOpen() {
    ByteReader block(g_operationRecorder.ReplayData());
    // The fields come in the order in which OpenAs writes them. One Ok() after both reads covers a
    // failure in either.
    const std::string path(block.CString(kMaxPath - 1));
    const bool readOnly = block.I32() != 0;
    if (!block.Ok() || path.empty()) return g_operationRecorder.RejectReplayedRecord();
    OpenAs(path, FileKind::Text, TextCode::Auto, readOnly);
}

void CQuenzApp::OpenAs(const std::string& path, FileKind kind, TextCode code, bool readOnly) {
    if (kind == FileKind::Text) {
        // Recorded before the file is opened, so a failed attempt is passed to the recorder too.
        // Other kinds are not recorded here, which is why the replay can assume text.
        g_operationRecorder.RecordFrameCommand(Cmd::FileOpen,
                                               ByteWriter().CString(path).I32(readOnly).Data());
    }
    if (Document* document = OpenDocumentFile(path, RequestFor(kind, code)))
        document->SetReadOnly(readOnly);
}

void CQuenzApp::OnOpenRecentFile(int index) {
    // A copy, not a reference: opening can change the list through FileUsed, and Remove needs the
    // path afterwards.
    const std::string path = recentFiles_.Paths().at(static_cast<std::size_t>(index));
    if (OpenListedFile(path) != nullptr) return;
    recentFiles_.Remove(path);
    ShowRecentFiles();
}

void CQuenzApp::OpenInFrequentDir(int index) {
    if (!ChangeCurrentDirectory(g_frequentDirs.at(static_cast<std::size_t>(index)))) Beep();
    if (!IsHeld(Qt::ControlModifier)) return OnFileOpen();
    // The flag holds just for the length of this call, so the command has to be carried out inside
    // SendCommand; a queued one would find it off again.
    saveInCurrentDirectory_ = true;
    SendCommand(Cmd::FileSaveAs);
    saveInCurrentDirectory_ = false;
}

void BindApplicationCommands() {
    CommandMap<CQuenzApp>& commands = CQuenzApp::Commands();
    commands.Bind(Cmd::FileNew, &CQuenzApp::OnFileNew);
    commands.Bind(Cmd::FileOpen, &CQuenzApp::OnFileOpen);
    commands.Bind(kRecentFileCommands, &CQuenzApp::OnOpenRecentFile, [](CQuenzApp& app, int index) {
        return index < std::ssize(app.Recent().Paths());
    });
    // PackFrequentDirs moves the empty entries to the end, so after it the indexes that pass this
    // test form one run from 0.
    commands.Bind(kFrequentDirCommands, &CQuenzApp::OpenInFrequentDir, [](CQuenzApp&, int index) {
        return !g_frequentDirs.at(static_cast<std::size_t>(index)).empty();
    });
    commands.Bind(Cmd::About, ShowAboutBox);
}
