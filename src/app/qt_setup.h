// What Qt needs to know before the first window.
#pragma once

// Gives the `QApplication` its name, icon and language.
void SetUpQt();
