// What `--help` and `--version` print: answered before any window opens or any file is read.
#pragma once

#include <string>

#include "shell/model/command_line.h"

extern const char* const kProgramVersion;

// The text that `asked` wants, ending in a newline; empty for a window.
std::string AskedText(CommandLine::Asked asked);
