// The pages of the Common Settings sheet.
#pragma once

#include "custom/model/settings_draft.h"
#include "platform/dialog.h"

void AddCommonPages(PropertySheet& sheet, SettingsDraft& draft);
