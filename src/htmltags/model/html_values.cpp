/*
 * Translates between points and the seven HTML font sizes, and finds the palette colour for an
 * HTML colour name, by position in fixed tables.
 */
#include "htmltags/model/html_values.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"

namespace {

// Index 0 belongs to size 1. The numbers must ascend, or the binary search in PointsToHtmlSize
// fails.
constexpr std::array<int, kLargestHtmlSize> kSizePoints = {6,  8, kDefaultHtmlPoints, 12, 15,
                                                           18, 28};

// In the order of `g_palette16`.
constexpr std::array<std::string_view, g_palette16.size()> kColorNames = {
    "Black", "Blue", "Aqua",  "Lime",   "Fuchsia", "Red",   "Yellow", "White",
    "Navy",  "Teal", "Green", "Purple", "Maroon",  "Olive", "Gray",   "Silver"};

}  // namespace

int PointsToHtmlSize(int points) {
    // Counts the sizes with fewer points: for 14 these are 6, 8, 11 and 12, which gives size 5
    // with its 15 points. For 40 all seven are smaller, and the 8 is cut to 7.
    const auto smaller = std::ranges::lower_bound(kSizePoints, points) - kSizePoints.begin();
    return std::min(static_cast<int>(smaller) + 1, kLargestHtmlSize);
}

int HtmlSizeToPoints(int size) {
    if (size < 1 || size > kLargestHtmlSize) return kDefaultHtmlPoints;
    return kSizePoints[static_cast<std::size_t>(size - 1)];
}

std::optional<ColorRef> ColorFromHtmlName(std::string_view name) {
    for (std::size_t i = 0; i < kColorNames.size(); ++i) {
        if (EqualsNoCase(name, kColorNames[i])) return g_palette16[i];
    }
    return std::nullopt;
}
