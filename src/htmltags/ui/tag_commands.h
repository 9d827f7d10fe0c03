// The 37 tag commands of an HTML document's edit window.
#pragma once

void BindTagCommands();
