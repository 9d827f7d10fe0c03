// Choosing a font, with its script.
#pragma once

#include <optional>

#include "base/log_font.h"

enum class FontPitch { Any, FixedOnly };

// The largest size that a font may be given: 100 pixels on the screen.
int MaxFontPoints();

// Nothing for Cancel. Whatever the user leaves alone stays as it is, also a stored face that is
// shown through a substitute. A size above `MaxFontPoints` is cut to it, with a beep.
std::optional<LogFont> ChooseFont(const LogFont& current, FontPitch pitch);
