// The user guide's viewer, and the mode in which the next click asks for help. `ShowHelp` itself is
// declared in messages.h.
#pragma once

#include <functional>

// Until the next click or Esc, a chosen command opens its topic instead of running. A click on
// anything else in the main window calls `helpForWindow`.
void BeginContextHelp(std::function<void()> helpForWindow);
bool InContextHelp();
// Ends the mode, and tells whether it was on.
bool EndContextHelp();
