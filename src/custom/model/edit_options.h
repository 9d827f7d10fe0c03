// The options of Common Settings that are recorded, and the text of the tab positions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "custom/model/settings_draft.h"

std::string FormatOptionsBlock(SettingsDraft& draft);
// False for a block that is cut short or holds what the Edit page would refuse.
[[nodiscard]] bool ReadOptionsBlock(std::string_view block, SettingsDraft& draft);

// "8,12,20," as the Edit page shows it. Unlike in the settings file, an empty text means no stops.
std::string TabPositionText(std::span<const int> stops);
std::optional<std::vector<int>> ReadTabPositionText(std::string_view text);
