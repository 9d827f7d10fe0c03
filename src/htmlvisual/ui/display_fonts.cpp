/*
 * Builds a screen font the first time a LogFont is asked for and keeps it in a list, where later
 * additions never move it.
 */
#include "htmlvisual/ui/display_fonts.h"

#include "base/units.h"

const CellFont& HtwDisplayFonts::Get(const LogFont& font) const {
    for (const auto& [stored, shown] : fonts_) {
        if (stored == font) return shown;
    }
    return fonts_.emplace_back(font, CellFont(font, g_screenPixelsPerInchY)).second;
}

HtwFontMetrics HtwDisplayFonts::Measure(const LogFont& font) const {
    const CellFont& shown = Get(font);
    return {.height = shown.Height(), .maxCharWidth = 2 * shown.CharWidth()};
}
