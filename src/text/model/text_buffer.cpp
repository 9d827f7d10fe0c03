/*
 * Keeps a text in one block with a gap: the bytes before the gap lie at the start of the block,
 * the others `gapLength_` bytes further on than their offsets say. Insert fills the gap from its
 * front, and Delete widens it over the bytes to go. Reserve has to come before an Insert that the
 * gap cannot hold.
 */
#include "text/model/text_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kGrowUnit = 32'768;

}  // namespace

// The gap starts empty at the end. `bytes_` is declared before `gapStart_`, so its size is taken
// after the move.
CTextBuffer::CTextBuffer(std::string bytes)
    : bytes_(std::move(bytes)), gapStart_(static_cast<int>(bytes_.size())) {}

TextRange CTextBuffer::Clamp(TextRange range) const {
    const Offset begin = std::clamp(range.begin, 0, Length());
    return {begin, std::clamp(range.end, begin, Length())};
}

std::string_view CTextBuffer::View(TextRange range) const {
    range = Clamp(range);
    if (range.begin < gapStart_ && gapStart_ < range.end) {
        // The shorter way moves fewer bytes: for the range 10 to 100 and a gap at 30, the gap goes
        // to 10.
        MoveGap(gapStart_ - range.begin < range.end - gapStart_ ? range.begin : range.end);
    }
    const auto [before, after] = Pieces(range);
    return before.empty() ? after : before;
}

std::array<std::string_view, 2> CTextBuffer::Pieces(TextRange range) const {
    range = Clamp(range);
    // With a gap of 10 bytes at 5, the range 2 to 8 becomes the block's bytes 2 to 5 and 15 to 18.
    // A range on one side of the gap leaves the other piece empty.
    const Offset split = std::clamp(gapStart_, range.begin, range.end);
    const char* base = bytes_.data();
    return {std::string_view(base + range.begin, base + split),
            std::string_view(base + gapLength_ + split, base + gapLength_ + range.end)};
}

std::string CTextBuffer::CopyOut(TextRange range) const {
    const auto [before, after] = Pieces(range);
    std::string bytes;
    bytes.reserve(before.size() + after.size());
    bytes.append(before).append(after);
    return bytes;
}

bool CTextBuffer::Matches(Offset pos, std::string_view bytes) const {
    if (pos < 0 || pos > Length() - std::ssize(bytes)) return false;
    return std::ranges::all_of(bytes, [&](char byte) { return GetAt(pos++) == byte; });
}

std::optional<Offset> CTextBuffer::Find(std::string_view bytes, TextRange within) const {
    Offset pieceStart = Clamp(within).begin;
    for (const std::string_view piece : Pieces(within)) {
        for (auto at = piece.find(bytes[0]); at != piece.npos; at = piece.find(bytes[0], at + 1)) {
            const Offset pos = pieceStart + static_cast<int>(at);
            // The pieces only supply the first byte. Matches reads across the gap, and the hit may
            // run past the end of `within`.
            if (Matches(pos, bytes)) return pos;
        }
        pieceStart += static_cast<int>(piece.size());
    }
    return std::nullopt;
}

CTextBuffer::Room CTextBuffer::Reserve(int length) {
    if (length > kMaxTextLength) return Room::OverMaximum;
    // The size of the block includes the gap, so this compares with the whole capacity.
    if (length <= std::ssize(bytes_)) return Room::Enough;

    // The spare room grows with the text, so that filling a document copies it only a few times.
    const int capacity =
        std::min(((length + length / 16) / kGrowUnit + 1) * kGrowUnit, g_maxDocSize);
    const int gapLength = capacity - Length();
    try {
        // The new block is built apart, so when memory runs out the text and its gap are as
        // before.
        std::string grown;
        grown.reserve(static_cast<std::size_t>(capacity));
        const auto [before, after] = Pieces({0, Length()});
        grown.append(before).append(static_cast<std::size_t>(gapLength), '\0').append(after);
        bytes_ = std::move(grown);
    } catch (const std::bad_alloc&) {
        return Room::NoMemory;
    }
    // `gapStart_` stays right, since the new gap was put where the old one was.
    gapLength_ = gapLength;
    return Room::Enough;
}

void CTextBuffer::Insert(Offset pos, std::string_view bytes) {
    MoveGap(std::clamp(pos, 0, Length()));
    std::ranges::copy(bytes, bytes_.data() + gapStart_);
    gapStart_ += static_cast<int>(bytes.size());
    gapLength_ -= static_cast<int>(bytes.size());
}

void CTextBuffer::Delete(TextRange range) {
    range = Clamp(range);
    // A gap already inside the range need not move. Deleting 10 to 20 around a gap at 15 just sets
    // its start to 10 and adds 10 to its length.
    MoveGap(std::clamp(gapStart_, range.begin, range.end));
    gapStart_ = range.begin;
    gapLength_ += range.Length();
}

void CTextBuffer::MoveGap(Offset pos) const {
    if (gapLength_ > 0) {
        // The bytes between the old and the new place change sides. They may overlap their new
        // place when they outnumber the gap, hence memmove.
        char* const low = bytes_.data() + std::min(pos, gapStart_);
        const auto count = static_cast<std::size_t>(std::abs(pos - gapStart_));
        if (pos < gapStart_) {
            std::memmove(low + gapLength_, low, count);
        } else {
            std::memmove(low, low + gapLength_, count);
        }
    }
    gapStart_ = pos;
}
