// The font sizes and the colour names of HTML.
#pragma once

#include <optional>
#include <string_view>

#include "base/color.h"

inline constexpr int kDefaultHtmlSize = 3;
inline constexpr int kDefaultHtmlPoints = 11;
inline constexpr int kLargestHtmlSize = 7;

// A character colour of 0 means that none is set, so a chosen black is kept as this.
inline constexpr ColorRef kExplicitBlack = 0x1000000;

// The smallest of the sizes 1..7 that has at least that many points; 7 when none has.
int PointsToHtmlSize(int points);
// A size outside 1..7 counts as the default size.
int HtmlSizeToPoints(int size);

// One of the sixteen names, from "Black" to "Silver", in any case.
std::optional<ColorRef> ColorFromHtmlName(std::string_view name);
