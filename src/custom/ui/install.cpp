#include "custom/ui/install.h"

#include "custom/ui/cabinet_commands.h"
#include "custom/ui/file_list_window.h"
#include "custom/ui/operations.h"
#include "custom/ui/session_bus.h"
#include "shell/ui/main_frame.h"

void InstallCustom() {
    BindOperationCommands();
    BindCabinetCommands();
    InstallFileList();
    StartAutomation();

    auto& commands = CMainFrame::Commands();
    commands.Bind(Cmd::CommonSettings, &CMainFrame::OnCommonSettings);
    commands.Bind(Cmd::CommonOptions, &CMainFrame::OnEditOptionsReplay);
    commands.Bind(Cmd::Customize, &CMainFrame::OnCustomize);
}
