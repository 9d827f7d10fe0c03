#include "text/model/chunk_reader.h"

#include <algorithm>
#include <cstring>

#include "text/model/code_conversion.h"

namespace {

constexpr int kOverlap = 512;

}  // namespace

ChunkReader::ChunkReader(const std::string& path, TextCode code, std::string& buffer,
                         int longestLine)
    : file_(path), buffer_(buffer), longestLine_(longestLine) {
    if (code == TextCode::ShiftJis) return;
    if (auto text = ReadFileAsShiftJis(path, code)) converted_ = std::move(text->bytes);
}

std::optional<Chunk> ChunkReader::Next() {
    if (atEnd_) return std::nullopt;
    const Offset kept = next_ - context_;
    filled_ -= kept;
    std::memmove(buffer_.data(), buffer_.data() + kept, static_cast<std::size_t>(filled_));
    const Offset begin = context_;

    for (;; capacity_ *= 2) {
        Fill();
        SearchSpan span = Filled();
        if (atEnd_)
            return filled_ > 0 ? std::optional(Chunk{span, {begin, filled_}, true}) : std::nullopt;
        if (const std::optional<Offset> end = AfterLastLineEnd()) {
            next_ = *end;
            context_ = 0;
            span.bytes = span.Part({0, next_});
            return Chunk{span, {begin, next_}};
        }
        if (capacity_ >= longestLine_) {
            next_ = filled_ - kOverlap;
            if (!span.IsCharStart(next_, begin)) --next_;
            context_ = kOverlap;
            return Chunk{span, {begin, next_}};
        }
    }
}

void ChunkReader::Fill() {
    if (std::ssize(buffer_) < capacity_) buffer_.resize(static_cast<std::size_t>(capacity_));
    const std::span room(buffer_.data() + filled_, buffer_.data() + capacity_);
    const std::size_t count =
        converted_ ? converted_->copy(room.data(), room.size(), convertedRead_) : file_.Read(room);
    convertedRead_ += count;
    filled_ += static_cast<int>(count);
    atEnd_ = count < room.size();
    if (!lineEnds_) DetectLineEnds();
}

SearchSpan ChunkReader::Filled() const {
    return {{buffer_.data(), buffer_.data() + filled_}, lineEnds_.value_or(LineEnds::CrLfOnly)};
}

// By the rule for opening a document, so that both number the lines alike.
void ChunkReader::DetectLineEnds() {
    const std::string_view bytes = Filled().bytes;
    const std::size_t first = FindLineEndByte(bytes);
    if (first == bytes.npos || (first + 1 == bytes.size() && !atEnd_)) return;
    lineEnds_ = DetectLineEnd(bytes) == LineEnd::CrLf ? LineEnds::CrLfOnly : LineEnds::Any;
}

// The last byte is left out: a CR there may be half of a CR LF.
std::optional<Offset> ChunkReader::AfterLastLineEnd() const {
    if (!lineEnds_) return std::nullopt;
    const SearchSpan span = Filled();
    for (Offset pos = filled_ - 1; pos > context_; --pos) {
        if (span.IsLineStart(pos)) return pos;
    }
    return std::nullopt;
}
