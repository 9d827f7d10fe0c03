/*
 * Registers the visual page type with the workspace and routes its menu commands to the document,
 * the view, the edit window and the main frame. `InstallHtmlVisual` fills `g_htmlTemplate`,
 * through which the common settings command later reaches the open documents, so it has to run
 * before that command can arrive.
 */
#include "htmlvisual/ui/install.h"

#include <memory>

#include "htmltags/model/html_mode.h"
#include "htmlvisual/ui/edit_window.h"
#include "htmlvisual/ui/view.h"
#include "platform/dialog.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"

namespace {

class CHtmlCommonSettingDlg : public Dialog {
public:
    explicit CHtmlCommonSettingDlg(int& displayEnter) : Dialog(Tr("Common Setting", "共通設定")) {
        Fields().Check(Tr("&Display Enter Mark", "改行マークを表示する(&D)"), displayEnter);
    }
};

}  // namespace

void CMainFrame::OnHtmlCommonSetting() {
    // The dialog is given the global setting itself, so after a true result only the views are
    // left to be told.
    if (!CHtmlCommonSettingDlg(g_htmlMode.displayEnter).Run()) return;
    for (const auto& document : g_htmlTemplate->Documents())
        document->UpdateAllViews(Hint::AttributesChanged);
}

void InstallHtmlVisual() {
    // Only the address is kept, so the template has to stay where the workspace put it.
    g_htmlTemplate = &MainFrame().GetWorkspace().AddTemplate({
        .untitledName = Tr("Page", "ページ"),
        .createDocument =
            [](DocTemplate& owner, const OpenRequest& request) {
                return std::make_shared<CHtwDoc>(owner, request.code);
            },
        .createView =
            [](Document& document) { return new CHtwView(static_cast<CHtwDoc&>(document)); },
        .alwaysMaximized = true,
    });

    CommandMap<CHtwDoc>& document = CHtwDoc::Commands();
    document.Bind(Cmd::FileSave, &CHtwDoc::OnFileSave);
    document.Bind(Cmd::FileSaveAs, &CHtwDoc::OnFileSaveAs);
    document.Bind(Cmd::FileClose, &CHtwDoc::OnFileClose);
    CHtwView::BindCommands();
    CHtwEV::BindCommands();
    CMainFrame::Commands().Bind(Cmd::VisualCommonSetting, &CMainFrame::OnHtmlCommonSetting);
}
