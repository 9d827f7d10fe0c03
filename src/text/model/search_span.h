// The bytes that a matcher looks at, read as characters and lines.
#pragma once

#include <string_view>

#include "base/code_page.h"
#include "text/model/positions.h"

enum class LineEnds {
    CrLfOnly,  // as in a document
    Any,       // also a lone CR or LF, as in a file that has not been converted
};

struct SpanChar {
    CharCode code = 0;
    int size = 1;
};

// It begins on a character and on a line. A search may be held to a part of it; the rest still
// tells where lines and words begin and end.
struct SearchSpan {
    std::string_view bytes;
    LineEnds lineEnds = LineEnds::CrLfOnly;
    bool leadBytes = LeadBytesInForce();

    int Length() const { return static_cast<int>(bytes.size()); }
    TextRange Whole() const { return {0, Length()}; }
    // NUL outside the span.
    char At(Offset pos) const {
        return pos >= 0 && pos < Length() ? bytes[static_cast<std::size_t>(pos)] : '\0';
    }
    std::string_view Part(TextRange range) const {
        return bytes.substr(static_cast<std::size_t>(range.begin),
                            static_cast<std::size_t>(range.Length()));
    }

    // CR and LF are a character each, and never a trail byte.
    SpanChar CharAt(Offset pos) const {
        const char first = At(pos);
        if (leadBytes && IsLeadByte932(first) && pos + 1 < Length() && !IsBreakByte(pos + 1)) {
            return {PairCode(first, At(pos + 1)), 2};
        }
        return {static_cast<unsigned char>(first), 1};
    }
    // Steps over a CR LF as a whole.
    Offset NextChar(Offset pos) const { return pos + (IsCrLf(pos) ? 2 : CharAt(pos).size); }
    // `known` is the start of a character at or before `pos`; nothing before it is looked at.
    bool IsCharStart(Offset pos, Offset known = 0) const;

    bool IsBreakByte(Offset pos) const { return At(pos) == '\r' || At(pos) == '\n'; }
    bool IsCrLf(Offset pos) const { return At(pos) == '\r' && At(pos + 1) == '\n'; }
    bool IsLineStart(Offset pos) const;
    bool IsLineEnd(Offset pos) const;
    // The range, widened so that it splits no CR LF.
    TextRange WithWholeLineEnds(TextRange range) const;
    // The range must split no CR LF.
    long CountLineEnds(TextRange range) const;
};

// The lower case of a Latin letter of either width.
constexpr CharCode FoldCase(CharCode code) {
    if (code >= 'A' && code <= 'Z') return static_cast<CharCode>(code + ('a' - 'A'));
    return code >= 0x8260 && code <= 0x8279 ? static_cast<CharCode>(code + 0x21) : code;
}
