// Writing the data file from a command that has changed what it holds.
#pragma once

#include "platform/messages.h"
#include "shell/model/data_file.h"
#include "shell/model/program_paths.h"

// Reports its own failure.
inline void SaveProgramData() {
    if (const auto failure = g_programDataFile.Save(g_programDataFilePath)) {
        ShowFileMessage(*failure, g_programDataFilePath);
    }
}
