// The pages of a visual document on sheets of paper.
#pragma once

#include <optional>

#include "htmltags/model/html_mode.h"
#include "htmlvisual/model/line_measure.h"
#include "text/model/page_layout_defaults.h"

// In 0.1 mm.
struct PageArea {
    int width = 0;
    int height = 0;
};

PageArea CalcPageArea(const CPageLayoutDefaults& sheet);

// For the screen's resolution.
HtwLayoutSettings ScreenLayoutSettings(const CPageLayoutDefaults& sheet, const CHtmlMode& mode);

int CountSheets(const CPageLayoutDefaults& sheet, int pageCount);

// Slots count the places along the rows of each sheet, through all sheets. Nothing for a place
// that stays empty, as the rest of its row then does.
std::optional<int> MapPrintPageIndex(const CPageLayoutDefaults& sheet, int pageCount, int slot);
