// The commands of the Operation menu, and playback into the frame and the edit window.
#pragma once

void BindOperationCommands();

// Drops the keys of operation files that are gone, and reports a failure to write the key file.
void PurgeMissingOperations();
