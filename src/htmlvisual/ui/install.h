// Connects the visual HTML editor to the shell.
#pragma once

// Creates `g_htmlTemplate` and binds the editor's commands.
void InstallHtmlVisual();
