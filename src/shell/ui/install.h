// Start-up of the shell's own features.
#pragma once

// Binds the commands of the find box, the window marks and the Tool menu.
void InstallShell();
