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

// A built-in face for the screen.
QFont CreateTableFont(TableFace face, int points);
