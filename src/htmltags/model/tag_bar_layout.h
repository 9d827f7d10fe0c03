// How the two tag toolbars are arranged.
#pragma once

// A toolbar's place in the main window.
struct BarPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TagBarLayout {
    bool left = true;      // docked at the left side; else at the top
    bool parallel = true;  // in two columns or rows; else both in one
    bool sequence = true;  // the second bar stands behind the first

    bool operator==(const TagBarLayout&) const = default;
};

TagBarLayout TagBarLayoutOf(BarPlace first, BarPlace second);
