// Shift JIS text in which every character has its own formatting. It moves in units: a double-byte
// character and a CR LF are two bytes, anything else is one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "htmlvisual/model/char_attributes.h"
#include "text/model/positions.h"

inline constexpr int kMaxVisualTextLength = 9'997;

// The size of the unit that begins with this byte.
constexpr int UnitSize(char first) {
    return first == '\r' || IsLeadByte932(first) ? 2 : 1;
}

// Overwrites with blanks what is no whole unit: a NUL, a CR without its LF, and a lead byte without
// a trail byte. True when the text was left as it was.
bool SanitizeLoadBuffer(std::string& bytes);

// The text of a page, or a run on its way into one or out of it.
class CHtwTextBuffer {
public:
    int Length() const { return static_cast<int>(bytes_.size()); }
    bool IsEmpty() const { return bytes_.empty(); }
    std::string_view Bytes() const { return bytes_; }
    std::string_view Bytes(TextRange range) const;

    // A position here is the start of a unit.
    const CharAttributes& AttributesAt(Offset pos) const { return attributes_[pos]; }
    CharAttributes& AttributesAt(Offset pos) { return attributes_[pos]; }
    char ByteAt(Offset pos) const { return bytes_[pos]; }
    CharCode CodeAt(Offset pos) const;
    // False at the end of the text.
    bool IsBreak(Offset pos) const { return bytes_[pos] == '\r'; }
    bool FollowsBreak(Offset pos) const { return pos > 0 && IsBreak(PrevCharPos(pos)); }
    Offset NextCharPos(Offset pos) const { return pos + UnitSize(bytes_[pos]); }
    Offset PrevCharPos(Offset pos) const {
        return pos - (attributes_[pos - 1].font == kTrailSlot ? 2 : 1);
    }
    // Any position from 0 to the length may be asked about.
    bool IsUnitStart(Offset pos) const {
        return pos == Length() || attributes_[pos].font != kTrailSlot;
    }

    bool UsesFont(int slot) const;
    bool UsesLink(int slot) const;

    // `bytes` are whole units. The line ends among them are of the kind `breaks`.
    void Append(std::string_view bytes, const CharAttributes& attributes = {},
                BreakKind breaks = BreakKind::Tag);
    void Replace(TextRange range, const CHtwTextBuffer& run);
    CHtwTextBuffer Slice(TextRange range) const;

    bool operator==(const CHtwTextBuffer&) const = default;

private:
    std::string bytes_;
    std::vector<CharAttributes> attributes_;  // one for each byte
};
