// What every kind of search shares: the limit of its string, its options and its direction.
#pragma once

#include <cstddef>

inline constexpr std::size_t kMaxFindLength = 80;

struct MatchOptions {
    bool matchCase = false;
    bool regularExpression = false;
    bool widthDistinction = true;  // full-width and half-width forms differ

    // Width folding is the pattern matcher's work too, also for a literal string.
    bool NeedsRegexEngine() const { return regularExpression || !widthDistinction; }
    bool operator==(const MatchOptions&) const = default;
};

// The numbers are stored in the data file and in recorded operations.
enum class SearchDirection : int { Up = 0, Down = 1 };

constexpr SearchDirection StoredDirection(int value) {
    return value != 0 ? SearchDirection::Down : SearchDirection::Up;
}
