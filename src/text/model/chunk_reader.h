// Hands out a file of any size in pieces of whole lines, through one buffer of bounded size. A file
// that tells no size is read no further than the longest text that a document could hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/file_format.h"
#include "base/files.h"
#include "text/model/code_conversion.h"
#include "text/model/search_span.h"

inline constexpr int kChunkSize = 30'720;

// A count of bytes from the start of a file, which may be longer than a document.
using FilePlace = std::int64_t;

// A line too long for a chunk comes in several chunks that overlap. Each has enough of the line on
// both sides of its own part for a hit that begins there, and for the result line.
struct Chunk {
    SearchSpan span;
    TextRange own;
    bool endsFile = false;
    Offset textEnd = 0;   // at the first NUL from the start of `own` on: what follows is no text
    FilePlace start = 0;  // where `span` begins in the file
};

// What a reader reads into, kept from file to file. It is mapped from the system by itself, so that
// it grows without a copy, and what it took for a long line goes back to the system when it
// shrinks, whichever thread it was freed on.
class ReadBuffer {
public:
    ReadBuffer() = default;
    ~ReadBuffer();
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;

    char* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Keeps the bytes that both sizes hold.
    void resize(std::size_t size);

    // What all of them hold, which the heap does not count.
    static std::size_t MappedBytes();

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Readers that run at once share a bound on what they hold beyond their normal load, for lines
// longer than that.
class ReaderRoom {
public:
    virtual ~ReaderRoom() = default;

    // Waits, where need be, until `bytes` more may be held. False when the reading is to end.
    virtual bool Take(std::size_t bytes) = 0;
    virtual void GiveBack(std::size_t bytes) = 0;
};

class ChunkReader {
public:
    // `buffer` grows for a line of up to `longestLine` bytes, by room taken from `room` where there
    // is one, and is let go at the end when it grew. A file in another code than Shift JIS is
    // converted as a document would be, by the rules in force when the search began, which also
    // tell whether double-byte characters count. `file` is the file at `path`.
    ChunkReader(const std::string& path, NameInFolder file, TextCode code, ReadBuffer& buffer,
                int longestLine, const DetectionRules& rules, ReaderRoom* room = nullptr);
    ~ChunkReader();
    ChunkReader(const ChunkReader&) = delete;
    ChunkReader& operator=(const ChunkReader&) = delete;

    // Valid until the next call. Nothing at the end of the file, or when it cannot be read.
    std::optional<Chunk> Next();

    // The line ends before a place in the file, which lies in the last chunk and after any place
    // asked for before.
    long LineEndsBefore(FilePlace place);

    // The file is read in pieces of this size, or whole where it fits; the chunks are views of it.
    static constexpr int kLoadSize = 262'144;

private:
    // Where a loaded byte of the file is.
    const char* At(FilePlace place) const;
    FilePlace LoadedEnd() const { return loadStart_ + loaded_; }
    void Fill();
    void Load();
    bool Grow(int size);
    SearchSpan Filled() const;
    SearchSpan Between(FilePlace from, FilePlace to) const;
    void DetectLineEnds();
    std::optional<Offset> AfterLastLineEnd() const;
    FilePlace TextEnd(FilePlace from, FilePlace to);

    InputFile file_;
    FilePlace readLimit_;                   // what is read of the file at most
    std::optional<std::string> converted_;  // the whole file, when it is converted
    std::optional<LineEnds> lineEnds_;      // unknown until the first is met

    // What is read of the file.
    ReadBuffer& buffer_;
    FilePlace loadStart_ = 0;
    int loaded_ = 0;
    bool loadedAll_ = false;
    ReaderRoom* room_;
    std::size_t grown_ = 0;  // taken from the room
    bool refused_ = false;   // no room was given: the reading ends

    // The window of the next chunk, as large as the chunk may be.
    FilePlace window_ = 0;  // where it begins in the file
    int longestLine_;
    bool leadBytes_;
    int capacity_ = kChunkSize;
    int filled_ = 0;
    Offset next_ = 0;  // where the next chunk's own part begins, in the window
    int context_ = 0;  // how many bytes before that it needs too
    bool atEnd_ = false;

    FilePlace counted_ = 0;  // up to where `lineEndCount_` has counted
    long lineEndCount_ = 0;
    FilePlace nulFrom_ = 0;  // the first NUL from there on is at `nul_`, or not before `nulTo_`
    FilePlace nulTo_ = 0;
    FilePlace nul_ = 0;
};
