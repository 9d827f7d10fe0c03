// The page settings with which every HTML visual document starts.
#pragma once

#include "text/model/page_banner.h"

// Lengths are in 0.1 mm. One sheet of paper holds `pagesAcross` by `pagesDown` pages.
struct CPageLayoutDefaults {
    int paperWidth = 2100;
    int paperHeight = 2970;
    int leftMargin = 150;
    int rightMargin = 150;
    int topMargin = 150;
    int bottomMargin = 150;
    int horizontalGap = 100;
    int verticalGap = 100;
    int pagesAcross = 1;
    int pagesDown = 1;
    bool frames = false;      // around each page
    bool separators = false;  // between the pages
    int pageOrder = 0;        // 0 and 1 along the rows of a sheet, any other down its columns
    PageBanner header;
    PageBanner footer;
};

inline const CPageLayoutDefaults g_pageLayoutDefaults;
