// The ticks and numbers of the two rulers of a visual page.
#pragma once

#include <optional>
#include <vector>

// The values are the lengths of the ticks, in 0.1 mm.
enum class TickSize { Short = 15, Medium = 25, Long = 35 };

struct HtwTick {
    int position = 0;  // 0.1 mm from the edge of the page
    TickSize size = TickSize::Short;
    std::optional<int> number;

    bool operator==(const HtwTick&) const = default;
};

enum class ScaleKind { Millimetres, FineMillimetres, Inches };

// From 0 up to and including `length`, which is in 0.1 mm.
std::vector<HtwTick> HorizontalScale(ScaleKind kind, int length);
std::vector<HtwTick> VerticalScale(ScaleKind kind, int length);
