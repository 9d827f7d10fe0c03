// The one window that lists the current cabinet's files and opens them.
#pragma once

// Creates `g_fileListTemplate`.
void InstallFileList();

// Creates the window when there is none, and brings it to the front. True when it is new.
bool ShowFileListWindow();
// Does nothing without the window.
void RefreshFileList();
