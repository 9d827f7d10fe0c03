/*
 * Walks from a bracket towards its partner, forwards for an opener and backwards for a closer,
 * until the nesting depth is back at zero.
 */
#include "text/model/bracket_match.h"

namespace {

// Each opener stands before its closer.
constexpr std::string_view kBrackets = "()[]{}<>";

}  // namespace

std::optional<Offset> FindBracketPair(const RowIndex& rows, Offset pos) {
    const CTextBuffer& text = rows.Text();
    const char bracket = text.GetAt(pos);
    const std::size_t index = kBrackets.find(bracket);
    if (index == kBrackets.npos) return std::nullopt;
    // Flipping the lowest bit swaps the two of a kind: index 3 gives 2.
    const char partner = kBrackets[index ^ 1];
    const int step = index % 2 == 0 ? 1 : -1;

    int depth = 0;
    for (; pos >= 0 && pos < text.Length(); pos += step) {
        const char byte = text.GetAt(pos);
        // The second byte of a double-byte character can equal a bracket, so only character starts
        // count.
        if ((byte != bracket && byte != partner) || rows.CharStart(pos) != pos) continue;
        depth += byte == bracket ? 1 : -1;
        if (depth == 0) return pos;
    }
    return std::nullopt;
}
