// The fonts of one visual page as the screen shows them.
#pragma once

#include <list>
#include <utility>

#include "htmlvisual/model/font_table.h"
#include "platform/cell_font.h"

class HtwDisplayFonts {
public:
    // The reference stays valid as long as this object.
    const CellFont& Get(const LogFont& font) const;
    HtwFontMetrics Measure(const LogFont& font) const;

private:
    mutable std::list<std::pair<LogFont, CellFont>> fonts_;
};
