// From a user tool's command and arguments to the process that is started.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/model/customize_data.h"

// The values of the "$" codes.
struct ToolValues {
    std::string path;  // of the active document, for $f and $n; empty for none
    // The text of any other letter's code.
    std::function<std::string(char code)> expandCode;
};

struct ToolCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::string directory;  // empty: the current one

    bool operator==(const ToolCommand&) const = default;
};

// Whatever bytes a variable's value holds, the document's name included, it reaches the program
// whole, within one argument, and is never interpreted; an empty value still makes its argument. An
// internal command is a line for /bin/sh; the arguments of any other are split at blanks, outside
// single or double quotes.
ToolCommand BuildToolCommand(const RunHistoryEntry& tool, const ToolValues& values);

// A command of ASCII alone that starts `command` with its exact bytes.
ToolCommand SpelledInAscii(const ToolCommand& command);
