#include "htmltags/ui/install.h"

#include "htmltags/ui/tag_bars.h"
#include "htmltags/ui/tag_commands.h"
#include "shell/ui/main_frame.h"

void InstallHtmlTags() {
    BindTagCommands();
    new TagBars(MainFrame());
}
