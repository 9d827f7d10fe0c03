// The commands that switch the cabinet, create one and change its settings.
#pragma once

void BindCabinetCommands();
