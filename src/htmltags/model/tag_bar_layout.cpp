/*
 * Tells the docking side from the first bar's shape, and the bars' order from their offset across
 * it, or along it when that is 0.
 */
#include "htmltags/model/tag_bar_layout.h"

TagBarLayout TagBarLayoutOf(BarPlace first, BarPlace second) {
    const bool upright = first.width <= first.height;
    const int along = upright ? second.top - first.top : second.left - first.left;
    const int across = upright ? second.left - first.left : second.top - first.top;
    return {
        .left = upright, .parallel = across != 0, .sequence = (across != 0 ? across : along) > 0};
}
