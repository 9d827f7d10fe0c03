// The pages of the Customize sheet. Each edits a copy, which the caller takes over after OK.
#pragma once

#include <functional>
#include <vector>

#include "platform/dialog.h"
#include "shell/model/customize_data.h"
#include "shell/model/key_assign_table.h"

void AddKeyboardPage(PropertySheet& sheet, CKeyAssignTable& keys, std::function<void()> onList);
void AddUserToolPage(PropertySheet& sheet, std::vector<UserToolEntry>& tools);
void AddToolbarPage(PropertySheet& sheet, std::vector<Cmd>& layout);
void AddMousePage(PropertySheet& sheet, std::vector<Cmd>& popupCommands);

inline constexpr const char* kSeparatorLine = "--------";
