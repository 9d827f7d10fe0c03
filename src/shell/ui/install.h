// Start-up of the shell's own features.
#pragma once

// Binds the commands of the application and the frame.
void InstallShell();
