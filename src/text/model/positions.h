// Places in a text, and the limits of a text document.
#pragma once

#include <compare>
#include <string_view>

// A count of bytes from the start of the text.
using Offset = int;

// The bytes from `begin` up to, but not including, `end`.
struct TextRange {
    Offset begin = 0;
    Offset end = 0;

    int Length() const { return end - begin; }
    bool IsEmpty() const { return begin == end; }
    bool Overlaps(TextRange other) const { return begin < other.end && other.begin < end; }
    bool operator==(const TextRange&) const = default;
};

// A character cell of a display row. A pair and a CR LF take two cells; a tab runs to its stop.
struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

// A box selection: both rows are included, the right column is not.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Box&) const = default;
};

inline constexpr int g_maxDocSize = 10'485'760;
inline constexpr int kMaxTextLength = g_maxDocSize - 3;
inline constexpr int g_maxLines = 100'000;

inline constexpr std::string_view kCrLf = "\r\n";
