#include "text/model/chunk_reader.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>

#include "text/model/code_conversion.h"
#include "text/model/positions.h"

namespace {

constexpr int kOverlap = 512;

std::atomic<std::size_t> g_mappedBytes = 0;

}  // namespace

ReadBuffer::~ReadBuffer() {
    resize(0);
}

void ReadBuffer::resize(std::size_t size) {
    if (size == size_) return;
    void* bytes = nullptr;
    if (size == 0) {
        munmap(data_, size_);
    } else if (size_ == 0) {
        bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    } else {
        bytes = mremap(data_, size_, size, MREMAP_MAYMOVE);
    }
    if (bytes == MAP_FAILED) {
        // A buffer that cannot shrink stays as it is, which holds all that is asked of it.
        if (size < size_) return;
        throw std::bad_alloc();
    }
    g_mappedBytes += size;
    g_mappedBytes -= size_;
    data_ = static_cast<char*>(bytes);
    size_ = size;
}

std::size_t ReadBuffer::MappedBytes() {
    return g_mappedBytes.load(std::memory_order_relaxed);
}

ChunkReader::ChunkReader(const std::string& path, NameInFolder file, TextCode code,
                         ReadBuffer& buffer, int longestLine, const DetectionRules& rules,
                         ReaderRoom* room)
    : file_(file),
      // A file of the system's own that tells no size (procfs, sysfs) may never end.
      readLimit_(file_.Size() == 0 ? kMaxTextLength : std::numeric_limits<FilePlace>::max()),
      buffer_(buffer),
      room_(room),
      longestLine_(longestLine),
      leadBytes_(rules.leadBytes) {
    if (code == TextCode::ShiftJis) return;
    if (auto text = ReadFileAsShiftJis(path, code, rules)) {
        converted_ = std::move(text->bytes);
        loaded_ = static_cast<int>(converted_->size());
        loadedAll_ = true;
    }
}

// A buffer that grew for a long line is let go, so that it is not held while other files are read.
ChunkReader::~ChunkReader() {
    constexpr auto kLoad = static_cast<std::size_t>(kLoadSize);
    if (buffer_.size() > kLoad) buffer_.resize(kLoad);
    if (grown_ > 0) room_->GiveBack(grown_);
}

// A chunk is what a buffer of `capacity_` bytes would hold, cut after its last line end; no bytes
// are moved for it.
std::optional<Chunk> ChunkReader::Next() {
    if (atEnd_) return std::nullopt;
    const Offset kept = next_ - context_;
    window_ += kept;
    filled_ -= kept;
    const Offset begin = context_;

    for (;; capacity_ = std::min(capacity_ * 2, longestLine_)) {
        Fill();
        if (refused_) {
            atEnd_ = true;
            return std::nullopt;
        }
        Chunk chunk{Filled(), {begin, filled_}, true, 0, window_};
        if (atEnd_) {
            if (filled_ == 0) return std::nullopt;
        } else if (const std::optional<Offset> end = AfterLastLineEnd()) {
            next_ = *end;
            context_ = 0;
            chunk.span.bytes = chunk.span.Part({0, next_});
        } else if (capacity_ >= longestLine_) {
            next_ = filled_ - kOverlap;
            if (!chunk.span.IsCharStart(next_, begin)) --next_;
            context_ = kOverlap;
        } else {
            continue;
        }
        if (!atEnd_) chunk = {chunk.span, {begin, next_}, false, 0, window_};
        chunk.textEnd =
            static_cast<Offset>(TextEnd(window_ + begin, window_ + chunk.span.Length()) - window_);
        return chunk;
    }
}

long ChunkReader::LineEndsBefore(FilePlace place) {
    if (place > counted_) {
        const SearchSpan span = Between(counted_, place);
        lineEndCount_ += span.CountLineEnds(span.Whole());
        counted_ = place;
    }
    return lineEndCount_;
}

const char* ChunkReader::At(FilePlace place) const {
    return (converted_ ? converted_->data() : buffer_.data()) + (place - loadStart_);
}

void ChunkReader::Fill() {
    const int room = capacity_ - filled_;
    if (!loadedAll_ && LoadedEnd() < window_ + capacity_) Load();
    const int count = static_cast<int>(std::min<FilePlace>(room, LoadedEnd() - window_ - filled_));
    filled_ += count;
    atEnd_ = count < room;
    if (!lineEnds_) DetectLineEnds();
}

// Keeps the window and reads on, after counting the line ends of what it lets go.
void ChunkReader::Load() {
    LineEndsBefore(window_);
    const int dropped = static_cast<int>(window_ - loadStart_);
    loaded_ -= dropped;
    if (dropped > 0 && loaded_ > 0)
        std::memmove(buffer_.data(), buffer_.data() + dropped, static_cast<std::size_t>(loaded_));
    loadStart_ = window_;

    const int size = std::max(kLoadSize, capacity_);
    if (buffer_.size() < static_cast<std::size_t>(size) && !Grow(size)) return;
    const auto wanted = std::min<FilePlace>(size - loaded_, readLimit_ - LoadedEnd());
    const std::span room(buffer_.data() + loaded_, static_cast<std::size_t>(wanted));
    const std::size_t count = file_.Read(room);
    loaded_ += static_cast<int>(count);
    loadedAll_ = count < room.size() || LoadedEnd() >= readLimit_;
}

// Beyond the normal load, the room is taken first.
bool ChunkReader::Grow(int size) {
    if (room_ != nullptr && size > kLoadSize) {
        const auto wanted = static_cast<std::size_t>(size - kLoadSize) - grown_;
        if (!room_->Take(wanted)) {
            refused_ = true;
            loadedAll_ = true;
            return false;
        }
        grown_ += wanted;
    }
    buffer_.resize(static_cast<std::size_t>(size));
    return true;
}

SearchSpan ChunkReader::Filled() const {
    return Between(window_, window_ + filled_);
}

SearchSpan ChunkReader::Between(FilePlace from, FilePlace to) const {
    return {{At(from), At(to)}, lineEnds_.value_or(LineEnds::CrLfOnly), leadBytes_};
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

// The first NUL in [from, to), or `to`. One look serves all the chunks of what is loaded.
FilePlace ChunkReader::TextEnd(FilePlace from, FilePlace to) {
    const bool noneYet = nul_ == nulTo_;
    if (nul_ < from || (noneYet && to > nulTo_)) {
        const FilePlace scanFrom = noneYet && from >= nulFrom_ ? std::max(from, nulTo_) : from;
        const auto* found = static_cast<const char*>(
            std::memchr(At(scanFrom), '\0', static_cast<std::size_t>(LoadedEnd() - scanFrom)));
        nulFrom_ = from;
        nulTo_ = LoadedEnd();
        nul_ = found != nullptr ? scanFrom + (found - At(scanFrom)) : nulTo_;
    }
    return std::min(nul_, to);
}
