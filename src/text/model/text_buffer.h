// The bytes of one document, with a gap at the place of the last edit, so that an edit costs what
// it touches.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/model/positions.h"

class CTextBuffer {
public:
    enum class Room { Enough, NoMemory, OverMaximum };

    CTextBuffer() = default;
    // Takes the bytes over without a copy.
    explicit CTextBuffer(std::string bytes);

    int Length() const { return static_cast<int>(bytes_.size()) - gapLength_; }
    bool IsEmpty() const { return Length() == 0; }

    // NUL outside the text.
    char GetAt(Offset pos) const {
        if (pos < 0 || pos >= Length()) return '\0';
        return bytes_[static_cast<std::size_t>(pos < gapStart_ ? pos : pos + gapLength_)];
    }
    // The range in one piece, valid until the next `View` or change of the text. When the gap lies
    // inside the range, it moves to the nearer end. Every range is cut to the text.
    std::string_view View(TextRange range) const;
    std::string_view View() const { return View({0, Length()}); }
    // The range as the pieces before and after the gap, which stays where it is.
    std::array<std::string_view, 2> Pieces(TextRange range) const;
    std::string CopyOut(TextRange range) const;
    TextRange Clamp(TextRange range) const;
    bool Matches(Offset pos, std::string_view bytes) const;
    // The first place in `within` at which `bytes`, which is not empty, starts.
    std::optional<Offset> Find(std::string_view bytes, TextRange within) const;

    // Makes room for a text of `length` bytes in all. The block grows in steps and never shrinks.
    Room Reserve(int length);
    // The room must have been reserved, and `bytes` must not lie in this buffer.
    void Insert(Offset pos, std::string_view bytes);
    void Delete(TextRange range);

private:
    void MoveGap(Offset pos) const;

    // Where the gap lies is no part of the text's value.
    mutable std::string bytes_;
    mutable Offset gapStart_ = 0;
    int gapLength_ = 0;
};
