// The dialogs that ask for a program to run and for its arguments.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "shell/model/customize_data.h"

// The Run dialog, opened on the newest entry of `history`. Nothing for Cancel.
std::optional<RunHistoryEntry> AskForCommand(const std::vector<RunHistoryEntry>& history);

// The Set Argument dialog. Cancel leaves `arguments` as they are.
bool AskForArguments(std::string& arguments);

// A file dialog for a program. Programs have no extension here, so it opens on "All Files".
std::optional<std::string> BrowseForProgram(const QString& title);
