/*
 * Runs the Common Settings sheet and puts its result into effect. Both the dialog and the replay
 * of a recorded operation fill a SettingsDraft and pass it to ApplyCommonSettings, so they have
 * the same effect on the frame. The draft is applied first and then asked what changed, so that
 * only the affected parts are refreshed.
 */
#include "custom/model/edit_options.h"
#include "custom/model/operation_recorder.h"
#include "custom/ui/common_pages.h"
#include "custom/ui/file_list_window.h"
#include "platform/qt_text.h"
#include "res/strings_custom.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/main_frame.h"

namespace {

// Tells whether the documents need a new layout and not just a repaint. The colouring of comment
// areas counts only while the live cabinet's document type is other than Normal.
bool NeedsLayout(const SettingsDraft& draft) {
    const bool hasComments = g_cabinet.live.form.documentType != DocumentType::Normal;
    return (hasComments && draft.Changed(g_colorAreaComment)) ||
           draft.Changed(g_columnOutString, g_leftMarginLM, g_topMarginLM, g_figureRuler,
                         g_rulerCursorColorref, g_rulerBackColorref, g_lineCursorColorref,
                         g_lineBackColorref);
}

void ApplyCommonSettings(CMainFrame& frame, SettingsDraft& draft) {
    g_operationRecorder.RecordFrameCommand(Cmd::CommonOptions, FormatOptionsBlock(draft));
    draft.Apply();

    // The draft has been applied by now, so the global holds the new value: this runs when saving
    // was just switched on, not off.
    if (draft.Changed(g_cabinetSave) && g_cabinetSave != 0) frame.CommitCabinetSettings();
    if (draft.Changed(g_frequentDirs)) {
        // Packs the directories before the menus are rebuilt from them.
        PackFrequentDirs();
        frame.UpdateFrequentDirMenus();
    }
    if (draft.Changed(g_displayToolBar, g_displayStatusBar, g_displayTabBar, g_displayCodeEnter))
        frame.ApplyBarSettings();
    if (NeedsLayout(draft)) frame.ReformatAllTextDocs();
    if (draft.Changed(g_drawUnderLine, g_displayRulerBar, g_displayLineBar))
        frame.UpdateAllTextDocs();
    if (draft.Changed(g_fullPathFileList)) RefreshFileList();
}

}  // namespace

void CMainFrame::OnCommonSettings() {
    SettingsDraft draft;
    PropertySheet sheet(Tr(Str::CommonSettingsSheet), commonSettingsPage_);
    AddCommonPages(sheet, draft);
    if (sheet.Run()) ApplyCommonSettings(*this, draft);
}

void CMainFrame::OnEditOptionsReplay() {
    // Does nothing outside a replay, as there is no recorded data to read.
    if (!g_operationRecorder.IsPlaying()) return;
    SettingsDraft draft;
    // The block is read into a local draft, so one that cannot be read is rejected without
    // changing any setting.
    if (ReadOptionsBlock(g_operationRecorder.ReplayData(), draft))
        ApplyCommonSettings(*this, draft);
    else
        g_operationRecorder.RejectReplayedRecord();
}
