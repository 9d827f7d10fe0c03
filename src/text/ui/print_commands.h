// Print, Print Preview, Page Layout and Print Setup.
#pragma once

void BindPrintCommands();
