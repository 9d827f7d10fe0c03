// The commands of the Tool menu: Explorer, Run and the user's own tools.
#pragma once

void BindToolCommands();
