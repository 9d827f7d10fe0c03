/*
 * Holds text as bytes with a parallel list of attributes, one entry per byte, and every edit
 * changes both alike. The second byte of a unit is marked by its font slot, so a step backward
 * needs no scan from the start of the text. Positions and ranges must therefore fall on unit
 * starts.
 */
#include "htmlvisual/model/attributed_text.h"

#include <algorithm>

// The length never changes. For example, "A", a lone CR and "B" become "A B".
bool SanitizeLoadBuffer(std::string& bytes) {
    bool untouched = true;
    const auto blank = [&](std::size_t pos, std::size_t count) {
        std::fill_n(bytes.data() + pos, std::min(count, bytes.size() - pos), ' ');
        untouched = false;
    };
    // The step is taken from the byte as it is after blanking, so a blanked CR counts as one byte
    // and the byte behind it is still examined.
    for (std::size_t pos = 0; pos < bytes.size(); pos += UnitSize(bytes[pos])) {
        const char first = bytes[pos];
        const char second = bytes[pos + 1];  // the string's own NUL at the end
        if (first == '\0' || (first == '\r' && second != '\n')) {
            blank(pos, 1);
        } else if (IsLeadByte932(first) && (second == '\0' || second == '\r')) {
            blank(pos, 2);
        }
    }
    return untouched;
}

std::string_view CHtwTextBuffer::Bytes(TextRange range) const {
    return Bytes().substr(range.begin, range.Length());
}

CharCode CHtwTextBuffer::CodeAt(Offset pos) const {
    const char first = bytes_[pos];
    return IsLeadByte932(first) ? PairCode(first, bytes_[pos + 1]) : PairCode(0, first);
}

bool CHtwTextBuffer::UsesFont(int slot) const {
    return std::ranges::find(attributes_, slot, &CharAttributes::font) != attributes_.end();
}

// Second bytes have link 0, so they can match only slot 0, which means no link.
bool CHtwTextBuffer::UsesLink(int slot) const {
    return std::ranges::find(attributes_, slot, &CharAttributes::link) != attributes_.end();
}

void CHtwTextBuffer::Append(std::string_view bytes, const CharAttributes& attributes,
                            BreakKind breaks) {
    bytes_ += bytes;
    for (std::size_t pos = 0; pos < bytes.size(); pos += UnitSize(bytes[pos])) {
        attributes_.push_back(attributes);
        // A CR LF gets two entries: the CR's, whose mark holds the kind of break instead of an
        // underline, and a trail entry.
        if (bytes[pos] == '\r') attributes_.back().mark = static_cast<std::uint8_t>(breaks);
        if (UnitSize(bytes[pos]) == 2) attributes_.push_back({.font = kTrailSlot});
    }
}

// An empty range inserts and an empty run deletes. The run must be another buffer, since a vector
// cannot insert a range of its own elements.
void CHtwTextBuffer::Replace(TextRange range, const CHtwTextBuffer& run) {
    bytes_.replace(range.begin, range.Length(), run.bytes_);
    const auto gap =
        attributes_.erase(attributes_.begin() + range.begin, attributes_.begin() + range.end);
    attributes_.insert(gap, run.attributes_.begin(), run.attributes_.end());
}

CHtwTextBuffer CHtwTextBuffer::Slice(TextRange range) const {
    CHtwTextBuffer slice;
    slice.bytes_ = Bytes(range);
    slice.attributes_.assign(attributes_.begin() + range.begin, attributes_.begin() + range.end);
    return slice;
}
