/*
 * Turns the open text documents into cabinet records and back. Collecting walks the text
 * template's documents; reopening takes two passes, first opening the records with their frames
 * held back, then showing each frame and restoring its caret. Switching joins both halves around
 * `g_cabinetPath`, which names the file saved before the switch and the one loaded after it, so
 * its assignment must stand between the two.
 */
#include "shell/ui/cabinet_documents.h"

#include "base/files.h"
#include "base/paths.h"
#include "platform/child_frame.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "res/strings.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"

namespace {

// `record` points into the `CabinetFile` that was read, which must outlive the list.
struct Reopened {
    TextView* view;
    const CabinetDocument* record;
};

// Needs a document of `g_textTemplate` with at least one view; the cast is unchecked.
TextView& FirstView(const Document& document) {
    return static_cast<TextView&>(*document.Views().front());
}

std::vector<Reopened> OpenHidden(const CabinetFile& file) {
    CMainStatusBar& statusBar = MainFrame().StatusBar();
    Workspace& workspace = MainFrame().GetWorkspace();
    statusBar.ShowProgressLabel(Tr("Opening Cabinet:", "キャビネットを開いています:"));
    workspace.HoldNewFrames(true);

    std::vector<Reopened> reopened;
    int block = 0;
    for (const CabinetDocument& record : file.documents) {
        statusBar.ShowProgressBlock(block++);
        // A file that cannot be read is skipped quietly here, while for the old layout
        // `OpenDocumentFile` tries it and reports the failure.
        if (!file.oldLayout && InputFile(record.path).Error()) continue;
        Document* document = App().OpenDocumentFile(record.path, {record.mode, record.html});
        // The record may open as another kind of document, for which the cast in `FirstView` would
        // be wrong.
        if (document == nullptr || &document->Template() != g_textTemplate) continue;
        document->SetReadOnly(record.readOnly);
        FirstView(*document).Frame().SetPlacement(record.placement);
        reopened.push_back({&FirstView(*document), &record});
    }

    workspace.HoldNewFrames(false);
    statusBar.ClearProgress();
    return reopened;
}

void ReopenDocuments(const CabinetFile& file) {
    const std::vector<Reopened> reopened = OpenHidden(file);
    if (reopened.empty()) return;
    Workspace& workspace = MainFrame().GetWorkspace();
    const Reopened* active = nullptr;
    for (const Reopened& each : reopened) {
        workspace.ShowFrame(each.view->Frame(), each.record->placement.show);
        each.view->RestoreCaret(each.record->position);
        if (each.record->active) active = &each;
    }
    // With records A, B and C and only B marked active, B is shown a second time, after the
    // others; with none marked, A takes that place and is maximized unless the layout is old.
    const Reopened& front = active != nullptr ? *active : reopened.front();
    const bool maximize = active == nullptr && !file.oldLayout;
    workspace.ShowFrame(front.view->Frame(),
                        maximize ? ShowCommand::Maximized : front.record->placement.show);
}

}  // namespace

std::vector<CabinetDocument> CollectCabinetDocuments() {
    const View* active = MainFrame().GetActiveTextView();
    std::vector<CabinetDocument> records;
    for (const auto& document : g_textTemplate->Documents()) {
        // A record is reopened by its path, so an untitled document has nothing to store.
        if (document->Path().empty()) continue;
        const TextView& view = FirstView(*document);
        records.push_back({.path = document->Path(),
                           .placement = view.Frame().Placement(),
                           .active = active != nullptr && &active->Frame() == &view.Frame(),
                           .readOnly = document->IsReadOnly(),
                           .mode = view.GetTextDocument().Mode(),
                           .html = view.GetTextDocument().IsHtml(),
                           .position = view.GetCaretInfo()});
    }
    return records;
}

bool LoadCabinet(Documents documents) {
    const CabinetReading reading = g_cabinet.Load();
    // Failure and file are tested apart, so a reading that has both is reported and still used.
    if (reading.failure) ShowMessage(*reading.failure);
    if (reading.file && documents == Documents::Reopen) ReopenDocuments(*reading.file);
    return reading.file.has_value();
}

bool SaveCabinet(CabinetSaving saving) {
    const std::optional<Message> failure = g_cabinet.Save(CollectCabinetDocuments(), saving);
    if (failure) ShowFileMessage(*failure, g_cabinetPath);
    return !failure;
}

// Stops at the first refusal, leaving later documents unasked and the cabinet unwritten.
bool SaveCabinetAndDocuments() {
    // The questions come first, so that the cabinet lists a document under the name it is saved as.
    return std::ranges::all_of(g_textTemplate->Documents(), &Document::SaveModified) &&
           SaveCabinet();
}

void CloseCabinetDocuments() {
    for (const auto& document : g_textTemplate->Documents()) document->OnCloseDocument();
}

void CMainFrame::SwitchCabinet(const std::string& path) {
    if (path.empty()) return;
    // The prompts below may change the current directory.
    const std::string fullPath = FullPath(path);
    if (fullPath == FullPath(g_cabinetPath)) return Beep();
    if (fullPath.size() >= kMaxPath) {
        ShowMessage(Str::InvalidPathName);
        return;
    }
    // Read before anything is closed, so a file that cannot be read leaves the current documents
    // open.
    const CabinetReading reading = ReadCabinet(fullPath);
    if (reading.failure) ShowMessage(*reading.failure);
    if (!reading.file || !SaveCabinetAndDocuments()) return;

    CloseCabinetDocuments();
    g_cabinetPath = fullPath;
    LoadCabinet(Documents::Reopen);
    UpdateTitle();
    emit CabinetSwitched();
}
