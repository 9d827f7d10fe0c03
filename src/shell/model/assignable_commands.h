// The commands to which keys can be assigned, and their names.
#pragma once

#include <string>
#include <vector>

#include "base/command_ids.h"

// Those with a menu item, in the order of the menus.
const std::vector<Cmd>& AssignableMenuCommands();
// Those without one.
const std::vector<Cmd>& AssignableOtherCommands();

enum class NameStyle { Plain, WithMnemonic };

// In UTF-8; empty for a command that is in neither list. A user tool goes by its title.
std::string GetCommandName(Cmd id, NameStyle style = NameStyle::Plain);
