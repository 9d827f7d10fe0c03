/*
 * Registers the text template with the main frame's workspace and binds the commands of its
 * windows, so the main frame has to exist before this runs.
 */
#include "text/ui/install.h"

#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"
#include "text/ui/edit_window.h"
#include "text/ui/hex_view.h"
#include "text/ui/print_commands.h"
#include "text/ui/search_support.h"
#include "text/ui/view.h"

void InstallText() {
    g_textTemplate = &MainFrame().GetWorkspace().AddTemplate({
        .untitledName = Tr("Untitled", "無題"),
        .createDocument =
            [](DocTemplate& owner, const OpenRequest& request) {
                return std::make_shared<CQuenzDoc>(owner, request);
            },
        .createView =
            [](Document& document) { return new CQuenzView(static_cast<CQuenzDoc&>(document)); },
    });
    BindDocumentCommands();
    BindViewCommands();
    BindEditWindowCommands();
    BindSearchCommands();
    BindEditingCommands();
    CQuenzBV::BindCommands();
    BindPrintCommands();
}
