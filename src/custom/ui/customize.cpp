/*
 * Runs the Customize sheet on copies of the key table, tools, toolbar and popup menu. After OK the
 * copies replace the globals, the menus and toolbar are rebuilt from them, and the data is saved;
 * any other ending drops the copies.
 */
#include "custom/ui/customize_pages.h"
#include "custom/ui/operations.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_custom.h"
#include "shell/model/popup_menu_list.h"
#include "shell/model/program_paths.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/program_data.h"

void CMainFrame::OnCustomize() {
    if (!CheckFreeMemory(kOperationsMemory)) return;
    // Comes before the copies are taken, so that they start from the purged state.
    PurgeMissingOperations();

    CKeyAssignTable keys = g_keyAssignTable;
    std::vector<UserToolEntry> tools = g_customizeData.tools;
    std::vector<Cmd> toolbarLayout = g_customizeData.toolbarLayout;
    std::vector<Cmd> popupCommands = g_popupMenuList.commands;
    bool listKeys = false;

    PropertySheet sheet(Tr(Str::CustomizeSheet), customizePage_);
    AddKeyboardPage(sheet, keys, [&] {
        // Asking for the key list also closes the sheet as OK does. The list itself is made at the
        // very end, when the new keys are in force.
        listKeys = true;
        sheet.accept();
    });
    AddUserToolPage(sheet, tools);
    AddToolbarPage(sheet, toolbarLayout);
    AddMousePage(sheet, popupCommands);
    if (!sheet.Run()) return;

    g_keyAssignTable = keys;
    g_customizeData.tools = tools;
    g_customizeData.toolbarLayout = toolbarLayout;
    g_popupMenuList.commands = popupCommands;
    RebuildToolsMenu();
    UpdateMenuShortcuts();
    LayoutMainToolBar();
    // A failed save is reported but stops nothing: the new keys stay in use, and the remaining
    // data is still saved.
    if (const std::optional<Message> failure = g_keyAssignTable.Save()) {
        ShowFileMessage(*failure, g_keyFilePath);
    }
    SaveProgramData();
    if (listKeys) ListKeyAssignments();
}
