// Stored font descriptions as Qt fonts.
#pragma once

#include <QFont>

#include "base/log_font.h"

// The installed family that shows a stored face; the stored name itself never changes. Any thread
// may ask.
QString DisplayFamily(const LogFont& font);

// The font at its point size on a device of that vertical resolution. Any stored size gives a font
// that can be drawn.
QFont ToQFont(const LogFont& font, int pixelsPerInch);

// A Japanese face is drawn with the hints that it carries, as on the system that the stored faces
// come from: its kanji and kana come out sharper at the sizes of menus and text than with the light
// hinting of the desktop, and its first use does not survey its thousands of glyphs for the
// autohinter. Other faces keep the desktop's hinting. ToQFont applies it; a font whose family is
// set otherwise takes it here.
void UseFaceHints(QFont& font);

// A built-in face for the screen.
QFont CreateTableFont(TableFace face, int points);
