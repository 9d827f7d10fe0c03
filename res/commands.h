// What the user sees of each command: one row gives it its menu text, its prompt and its icon.
#pragma once

#include <span>

#include "base/command_ids.h"
#include "base/language.h"

struct CommandInfo {
    Cmd id;
    Phrase text;                 // with its mnemonic
    Phrase prompt;               // for the status bar; then, after "\n", the tool tip if any
    const char* icon = nullptr;  // the name of a file in res/icons, without ".svg"
};

std::span<const CommandInfo> AllCommands();

// Null for an id without a row, which a stored key or layout may hold.
const CommandInfo* FindCommandInfo(Cmd id);
