// The tables behind `AllCommands`.
#pragma once

#include <span>

#include "res/commands.h"

std::span<const CommandInfo> EditorCommandRows();
std::span<const CommandInfo> HtmlCommandRows();
