// A closed range of integers, as the limits of settings and dialog fields.
#pragma once

#include <limits>

struct Range {
    int min = 0;
    int max = 0;

    constexpr bool Contains(int value) const { return min <= value && value <= max; }
};

inline constexpr Range kAnyValue{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
