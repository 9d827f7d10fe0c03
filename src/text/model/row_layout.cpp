/*
 * Finds where a display row ends. `MeasureRow` first tries the cheap test for a short line, then
 * walks the characters until the fold column is used up, letting `CanHangChar` extend the row and
 * moving the cut back to a word's start if words are kept whole.
 */
#include "text/model/row_layout.h"

#include <algorithm>
#include <optional>

#include "base/ascii.h"
#include "text/model/positions.h"

namespace {

// Most lines end well before the wrap column, which shows without a walk over their characters.
std::optional<int> MeasureShortLine(std::string_view bytes, const RowLayout& layout) {
    const auto end = bytes.substr(0, static_cast<std::size_t>(layout.foldWidth) + 1).find('\r');
    if (end == bytes.npos || !bytes.substr(end).starts_with(kCrLf)) return std::nullopt;

    const std::string_view line = bytes.substr(0, end);
    auto widest = std::ssize(line);
    for (auto tab = line.find('\t'); tab != line.npos; tab = line.find('\t', tab + 1)) {
        // Counts each tab at its full width, which can only be too much: "a", a tab and "b" count
        // as 6 columns at tab size 4, but take 5. A line that fails here may still fit, and the
        // walk decides.
        widest += layout.tabSize - 1;
    }
    if (widest > layout.foldWidth) return std::nullopt;
    return static_cast<int>(end + kCrLf.size());
}

}  // namespace

bool RowLayout::CanHangChar(std::string_view character) const {
    if (wordWrap && character == " ") return true;
    if (!columnOut) return false;
    // The list holds pairs whatever the display font is; their trail bytes are no characters.
    for (std::string_view rest = columnOutString; !rest.empty();) {
        const std::string_view listed = rest.substr(0, IsLeadByte932(rest[0]) ? 2 : 1);
        if (listed == character) return true;
        rest.remove_prefix(listed.size());
    }
    return false;
}

int RowLayout::MeasureRow(std::string_view bytes) const {
    if (const auto length = MeasureShortLine(bytes, *this)) return *length;

    std::size_t pos = 0;
    std::size_t afterLastBreak = 0;
    int column = 0;
    while (pos < bytes.size() && column <= foldWidth + 2) {
        const char first = bytes[pos];
        const int size = pos + 1 < bytes.size() ? CharSize(first, bytes[pos + 1]) : 1;
        // Tested before the width, so a CR LF behind a full row still belongs to it and leaves no
        // empty row.
        if (first == '\r' && size == 2) return static_cast<int>(pos) + size;
        if (column > foldWidth) break;
        if (column + size > foldWidth &&
            !CanHangChar(bytes.substr(pos, static_cast<std::size_t>(size)))) {
            break;
        }
        column = first == '\t' ? NextTabStop(column) : column + size;
        pos += static_cast<std::size_t>(size);
        if (!IsAsciiGraph(first)) afterLastBreak = pos;
    }
    // At fold width 8, "hello world" stops before "r" and is cut back to 6 bytes. A word that
    // fills the whole row has no break before it and is split.
    const bool splitsWord = pos < bytes.size() && IsAsciiGraph(bytes[pos]) && afterLastBreak < pos;
    return static_cast<int>(wordWrap && splitsWord && afterLastBreak > 0 ? afterLastBreak : pos);
}
