// The main window: the menu bar, the bars and the workspace of document windows. Its command
// handlers are defined in the folders of their features.
#pragma once

#include <QMainWindow>
#include <optional>

#include "platform/commands.h"
#include "shell/ui/menu_bars.h"
#include "shell/ui/status_bar.h"
#include "shell/ui/text_window.h"

class CFindBoxCombo;
class CMainToolBar;
class CTabBar;
class WindowMarks;
class Workspace;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    static CommandMap<CMainFrame>& Commands();

    Workspace& GetWorkspace() const { return *workspace_; }
    MenuBars& Menus() { return menus_; }
    CMainStatusBar& StatusBar() const { return *statusBar_; }

    // The active view, of whatever kind; null when no document is open.
    View* GetActiveView() const;
    // Null unless the active view belongs to a text or binary document.
    TextView* GetActiveTextView() const;
    void FocusActiveTextView();

    void ShowWithSavedPlacement();
    // Titles the window after the current cabinet.
    void UpdateTitle();
    // Shows or hides the bars as the settings say.
    void ApplyBarSettings();
    void ReformatAllTextDocs();

    // Saves the current cabinet, closes its documents and loads the one at `path`.
    void SwitchCabinet(const std::string& path);
    // Offers to save each modified document. False when the user cancels or a save fails.
    bool SaveAllModified();
    void OnCloseAll();
    void OnSaveAll();

    // Toolbar, tab bar, keys and tools: shell/ui.
    CMainToolBar& ToolBar() const { return *toolBar_; }
    CFindBoxCombo& FindBox() const;
    CTabBar& TabBar() const { return *tabBar_; }
    WindowMarks& Marks() const { return *windowMarks_; }
    void FillFindBoxHistory();
    // Each shows anew what `g_customizeData`, `g_keyAssignTable` or `g_frequentDirs` holds.
    void LayoutMainToolBar();
    void RebuildToolsMenu();
    void UpdateMenuShortcuts();
    void UpdateFrequentDirMenus();
    // Writes every command and its keys into a new document.
    void ListKeyAssignments();

    // Searching: text/ui.
    void OnFindInFiles();
    void OnExtractLines();
    void OnFreeConversion();
    // Current Tag, Next Tag or Previous Tag.
    void JumpToTag(Cmd command);
    void OnTagWindow();
    // The tag document is the list of results from which the last tag jump was made.
    bool HasTagDocument() const;
    void ForgetTagDocument() { tagDocument_.reset(); }

    // Operations: custom/ui.
    void OnRecordOperations();
    void OnPlayOperations();
    void OnSaveOperations();
    void OnLoadOperations();

    // Cabinet commands, sheets and the file list: custom/ui.
    void OnChangeCabinet();
    void OnNewCabinet();
    void OnCabinetForm();
    void OnCabinetColors();
    void OnCabinetFonts();
    void OnCabinetSheet();
    void OnCommonSettings();
    void OnEditOptionsReplay();
    void OnCustomize();
    void OnFileList();
    // Brings the live settings into the cabinet's file.
    void CommitCabinetSettings();
    void UpdateAllTextDocs();

    // Tag menu and tag toolbars: htmltags/ui.

    // The visual HTML editor: htmlvisual/ui.
    void OnHtmlCommonSetting();

signals:
    // The user is closing the window; the settings and the cabinet are about to be written.
    void Closing();
    // The window and all documents have closed, and the program is to end.
    void Closed();
    // Another cabinet has become the current one.
    void CabinetSwitched();

protected:
    const CommandTable& Bindings() const override { return Commands(); }
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The constructor's last step; the settings, the data file and the key file have been read.
    void CreateBars();
    void AddAccelerators();
    void OnActiveViewChanged();
    void UpdateModePanes();

    Workspace* workspace_;
    MenuBars menus_;
    CMainStatusBar* statusBar_ = nullptr;
    CMainToolBar* toolBar_ = nullptr;
    CTabBar* tabBar_ = nullptr;
    WindowMarks* windowMarks_ = nullptr;
    std::weak_ptr<Document> tagDocument_;
    bool tagListMayWrap_ = false;
    // The pages on which the sheets open.
    int cabinetPage_ = 0;
    int commonSettingsPage_ = 0;
    int customizePage_ = 0;
};

// The one main frame.
CMainFrame& MainFrame();

// Close All, Save All, Exit, and the commands of the Window and Help menus.
void BindFrameCommands();
