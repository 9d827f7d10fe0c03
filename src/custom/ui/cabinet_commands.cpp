/*
 * Runs the main frame's cabinet commands, for the user as well as for a playback. While a playback
 * runs, handlers that need values read them from the current record through ReadReplayed, and
 * return without a change when it gives nothing. Otherwise the values come from a dialog or from
 * the live settings. Changed settings go through ApplyCabinetSettings, which alone replaces the
 * live ones here and brings the windows up to date. BindCabinetCommands ties the handlers to their
 * commands, and has to run before these can be sent.
 */
#include "custom/ui/cabinet_commands.h"

#include "base/byte_io.h"
#include "base/files.h"
#include "base/paths.h"
#include "custom/model/cabinet_blocks.h"
#include "custom/model/operation_recorder.h"
#include "custom/ui/cabinet_pages.h"
#include "custom/ui/file_list_window.h"
#include "custom/ui/new_cabinet_dialog.h"
#include "platform/font_dialog.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "res/strings_cabinet.h"
#include "res/strings_custom.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/cabinet_documents.h"
#include "shell/ui/main_frame.h"

namespace {

// The position of AddFileListPage among the pages that OnCabinetSheet adds, counted from 0. It
// must change when their order does.
constexpr int kFileListPage = 4;

// What `read` makes of the record being played. When that is nothing, the record is refused.
template <class Read, class... Arguments>
auto ReadReplayed(Read read, const Arguments&... arguments) {
    auto value = read(g_operationRecorder.ReplayData(), arguments...);
    // The refusal is reported here, so a handler that gets nothing has only to return. It must not
    // have changed anything before this call.
    if (!value) g_operationRecorder.RejectReplayedRecord();
    return value;
}

std::optional<std::string> ReadPathBlock(std::string_view block) {
    // Copied into a string of its own, because the block is a view that lasts only as long as the
    // playback.
    const std::string path(ByteReader(block).CString(kMaxPath));
    return path.empty() ? std::nullopt : std::optional(path);
}

void RecordForm(const CabinetSettings& settings) {
    g_operationRecorder.RecordFrameCommand(Cmd::CabinetForm, FormatFormBlock(settings));
}

// Makes them the live settings, and shows their effect.
void ApplyCabinetSettings(CMainFrame& frame, const CabinetSettings& settings) {
    // The live settings are replaced first, since the calls below are not handed any and can find
    // the new ones only there. The old ones are kept for the comparisons.
    const CabinetSettings before = std::exchange(g_cabinet.live, settings);
    if (LayoutDiffers(before, settings)) frame.ReformatAllTextDocs();
    frame.UpdateAllTextDocs();
    if (before.fileList != settings.fileList) {
        RefreshFileList();
        ShowFileListWindow();
    }
    if (g_cabinetSave != 0) frame.CommitCabinetSettings();
}

enum class Creation { Done, Failed, Stopped };

// The documents are closed last, so that a failure leaves them as they are.
Creation CreateCabinet(const NewCabinetChoice& choice) {
    // A plain name goes beside the current cabinet: with "/data/old" open, "new" becomes
    // "/data/new".
    const std::string path = IsAbsolutePath(choice.name)
                                 ? choice.name
                                 : JoinPath(DirectoryOf(g_cabinetPath), choice.name);
    // Declining to replace the file counts as Failed, so that OnNewCabinet asks again and another
    // name can be given.
    if (FileExists(path) && ShowMessage(Str::ReplaceCabinet, Buttons::OkCancel) != Answer::Ok)
        return Creation::Failed;

    const bool copy = choice.kind == NewCabinetKind::CopyOfCurrent;
    // A copy keeps the documents open, so saving the cabinet is enough. For the other kinds they
    // are closed below and have to be saved first. Stopped, unlike Failed, does not bring the
    // dialog back.
    if (!(copy ? SaveCabinet() : SaveCabinetAndDocuments())) return Creation::Stopped;
    // The documents are collected while they are still open; after CloseCabinetDocuments there
    // would be none to collect.
    if (const auto failure = g_cabinet.Create(path, choice.kind, CollectCabinetDocuments())) {
        ShowFileMessage(*failure, FullPath(path));
        return Creation::Failed;
    }
    if (!copy) {
        CloseCabinetDocuments();
        App().NewTextDocument();
        MainFrame().GetWorkspace().MaximizeActiveFrame();
    }
    MainFrame().UpdateTitle();
    emit MainFrame().CabinetSwitched();
    return Creation::Done;
}

}  // namespace

void CMainFrame::OnChangeCabinet() {
    const std::optional<std::string> path =
        g_operationRecorder.IsPlaying()
            ? ReadReplayed(ReadPathBlock)
            : BrowseForCabinet(Tr("Change Cabinet", "キャビネットの変更"),
                               GetFileNameWithExt(g_cabinetPath));
    if (!path) return;
    // Recorded before the switch, and whatever its outcome. A cancelled dialog or a refused record
    // has returned above and leaves no trace.
    g_operationRecorder.RecordFrameCommand(Cmd::ChangeCabinet, ByteWriter().CString(*path).Data());
    SwitchCabinet(*path);
}

void CMainFrame::OnNewCabinet() {
    const bool playing = g_operationRecorder.IsPlaying();
    std::optional<NewCabinetChoice> choice;
    do {
        // The first round hands the dialog an empty choice, and later rounds the one that failed,
        // so the user can correct it.
        choice = playing ? ReadReplayed(ReadNewCabinetBlock) : AskForNewCabinet(choice);
        if (!choice) return;
        g_operationRecorder.RecordFrameCommand(Cmd::NewCabinet, FormatNewCabinetBlock(*choice));
    } while (CreateCabinet(*choice) == Creation::Failed && !playing);
}

void CMainFrame::OnCabinetForm() {
    const std::optional<CabinetSettings> settings =
        g_operationRecorder.IsPlaying() ? ReadReplayed(ReadFormBlock, g_cabinet.live)
                                        : g_cabinet.live;
    if (!settings) return;
    RecordForm(*settings);
    ApplyCabinetSettings(*this, *settings);
}

void CMainFrame::OnCabinetColors() {
    const std::optional<CabinetSettings> settings =
        g_operationRecorder.IsPlaying() ? ReadReplayed(ReadColorsBlock, g_cabinet.live)
                                        : g_cabinet.live;
    if (settings) ApplyCabinetSettings(*this, *settings);
}

void CMainFrame::OnCabinetFonts() {
    const std::optional<LogFont> font =
        g_operationRecorder.IsPlaying()
            ? ReadReplayed(ReadFontBlock, MaxFontPoints())
            : ChooseFont(g_cabinet.live.form.font, FontPitch::FixedOnly);
    if (!font) return;
    g_operationRecorder.RecordFrameCommand(Cmd::Fonts, FormatFontBlock(*font));
    CabinetSettings settings = g_cabinet.live;
    // The exchange puts the new font into the copy and returns the old one. When the two are equal
    // nothing is applied, though the choice has been recorded.
    if (std::exchange(settings.form.font, *font) != *font) ApplyCabinetSettings(*this, settings);
}

void CMainFrame::OnCabinetSheet() {
    if (!CheckFreeMemory()) return;
    // The pages all work on this one copy, so cancelling the sheet leaves the live settings
    // untouched. It is declared before the sheet and so outlives it.
    CabinetSettings settings = g_cabinet.live;
    PropertySheet sheet(Tr(Str::CabinetSheet), cabinetPage_);
    for (const auto addPage :
         {AddFormPage, AddColorPage, AddKeywordPage, AddFilterPage, AddFileListPage})
        addPage(sheet, settings);
    if (!sheet.Run()) return;
    RecordForm(settings);
    ApplyCabinetSettings(*this, settings);
}

void CMainFrame::OnFileList() {
    g_operationRecorder.RecordFrameCommand(Cmd::FileList);
    if (ShowFileListWindow() && g_cabinet.live.fileList.empty()) {
        // Set before the command is sent, because OnCabinetSheet opens the sheet at
        // `cabinetPage_`. An empty list thus leads the user straight to the page where it is
        // filled.
        cabinetPage_ = kFileListPage;
        SendCommand(Cmd::Cabinet);
    }
}

void CMainFrame::CommitCabinetSettings() {
    // The commit has to come first: SaveCabinet is handed no settings, and can write only what
    // `g_cabinet` holds by then.
    g_cabinet.Commit();
    SaveCabinet(CabinetSaving::OnPurpose);
}

void CMainFrame::UpdateAllTextDocs() {
    for (const auto& document : g_textTemplate->Documents())
        document->UpdateAllViews(Hint::AttributesChanged);
}

void BindCabinetCommands() {
    auto& commands = CMainFrame::Commands();
    commands.Bind(Cmd::ChangeCabinet, &CMainFrame::OnChangeCabinet);
    commands.Bind(Cmd::NewCabinet, &CMainFrame::OnNewCabinet);
    commands.Bind(Cmd::CabinetForm, &CMainFrame::OnCabinetForm);
    commands.Bind(Cmd::CabinetColors, &CMainFrame::OnCabinetColors);
    commands.Bind(Cmd::Fonts, &CMainFrame::OnCabinetFonts);
    commands.Bind(Cmd::Cabinet, &CMainFrame::OnCabinetSheet);
    commands.Bind(Cmd::FileList, &CMainFrame::OnFileList);
    // These two name a page of a sheet, and do nothing of themselves.
    for (const Cmd id : {Cmd::CabinetKeywords, Cmd::KeyAssignments}) {
        // The second function answers false while recording is on, and true otherwise.
        commands.Bind(
            id, [](CMainFrame&) {}, [](CMainFrame&) { return !g_operationRecorder.IsRecording(); });
    }
}
