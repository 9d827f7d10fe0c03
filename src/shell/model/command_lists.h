// Putting lists of commands together.
#pragma once

#include <initializer_list>
#include <vector>

#include "base/command_ids.h"

// Keeps the order of the range; a count of zero gives an empty list.
inline std::vector<Cmd> CommandsOf(CommandRange range) {
    std::vector<Cmd> commands;
    for (int i = 0; i < range.count; ++i) commands.push_back(range[i]);
    return commands;
}

// Copies the groups one after another in the order given, and keeps duplicates.
inline std::vector<Cmd> JoinCommands(std::initializer_list<std::vector<Cmd>> groups) {
    std::vector<Cmd> commands;
    for (const std::vector<Cmd>& group : groups) {
        commands.insert(commands.end(), group.begin(), group.end());
    }
    return commands;
}
