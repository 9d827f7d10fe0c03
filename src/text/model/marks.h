// Bookmarks, text marks and the line of the last tag jump, which follow the text through edits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/model/positions.h"

class RowIndex;

inline constexpr std::size_t kMaxMarks = 100;
inline constexpr std::size_t kMaxTextMarkLength = 80;

// A text line is named by the offset of the CR that ends the line before it; the first line by
// this.
inline constexpr Offset kFirstLineMark = -2;

constexpr Offset LineMarkAt(Offset lineStart) {
    return lineStart - 2;
}
constexpr Offset LineStartOf(Offset lineMark) {
    return lineMark + 2;
}

struct TextMark {
    Offset pos = 0;
    std::string text;  // it shows only while the document still has this text at `pos`

    TextRange Range() const { return {pos, pos + static_cast<int>(text.size())}; }
    bool operator==(const TextMark&) const = default;
};

struct Marks {
    std::vector<Offset> bookmarks;    // line marks, ascending
    std::vector<TextMark> textMarks;  // ascending
    std::optional<Offset> tagJumpLine;

    // Each is called before the text changes.
    void FollowInsertion(Offset pos, std::string_view bytes);
    void FollowDeletion(TextRange range, const RowIndex& rows);

    bool operator==(const Marks&) const = default;
};
