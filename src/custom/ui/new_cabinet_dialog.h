// Asking for the name and the kind of a new cabinet.
#pragma once

#include <QString>
#include <optional>

#include "custom/model/cabinet_blocks.h"

// Starts with the values of `previous`, if any. Nothing for Cancel.
std::optional<NewCabinetChoice> AskForNewCabinet(const std::optional<NewCabinetChoice>& previous);

// Asks for a cabinet file, in the folder of the current one. The current directory stays.
std::optional<std::string> BrowseForCabinet(const QString& title, const std::string& proposed);
