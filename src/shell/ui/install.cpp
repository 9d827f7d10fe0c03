/*
 * Fills the shell's command tables, mostly by calling each feature's own bind function.
 */
#include "shell/ui/install.h"

#include "shell/ui/application.h"
#include "shell/ui/find_box.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/user_tools.h"
#include "shell/ui/window_marks.h"

void InstallShell() {
    // The second function asks for an active text view, without which there is nothing to search.
    CMainFrame::Commands().Bind(
        Cmd::FindWhat, [](CMainFrame& frame) { frame.FindBox().TakeFocus(); },
        [](CMainFrame& frame) { return frame.GetActiveTextView() != nullptr; });
    BindApplicationCommands();
    BindFrameCommands();
    BindWindowMarkCommands();
    BindToolCommands();
}
