// The commands of the Operation menu, and playback into the frame and the edit window.
#pragma once

#include <cstddef>

// What must be free before operations or keys are worked on.
inline constexpr std::size_t kOperationsMemory = 131'072;

void BindOperationCommands();

// Drops the keys of operation files that are gone, and reports a failure to write the key file.
void PurgeMissingOperations();
