// What Qt needs to know before the first window.
#pragma once

#include <QString>

// Gives the `QApplication` its name, icon and language.
void SetUpQt();

// The face of the program's own windows, menus and message boxes where they set none: in the
// Japanese program the proportional Gothic face, in the English one Qt's own (an empty name).
// Looking it up reads the list of installed fonts.
QString ProgramFamily();
// Each window takes the face as it is made, so this comes before the first.
void UseProgramFont();
