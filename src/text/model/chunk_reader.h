// Hands out a file of any size in pieces of whole lines, through one small buffer.
#pragma once

#include <optional>
#include <string>

#include "base/file_format.h"
#include "base/files.h"
#include "text/model/search_span.h"

inline constexpr int kChunkSize = 30'720;

// A line too long for the buffer comes in several chunks that overlap. Each has enough of the line
// on both sides of its own part for a hit that begins there, and for the result line.
struct Chunk {
    SearchSpan span;
    TextRange own;
    bool endsFile = false;
};

class ChunkReader {
public:
    // `buffer` grows for a line of up to `longestLine` bytes. A file in another code than Shift JIS
    // is converted as a document would be.
    ChunkReader(const std::string& path, TextCode code, std::string& buffer, int longestLine);

    // Valid until the next call. Nothing at the end of the file, or when it cannot be read.
    std::optional<Chunk> Next();

private:
    void Fill();
    SearchSpan Filled() const;
    void DetectLineEnds();
    std::optional<Offset> AfterLastLineEnd() const;

    InputFile file_;
    std::optional<std::string> converted_;
    std::size_t convertedRead_ = 0;
    std::optional<LineEnds> lineEnds_;  // unknown until the first is met

    std::string& buffer_;
    int longestLine_;
    int capacity_ = kChunkSize;
    int filled_ = 0;
    Offset next_ = 0;  // where the next chunk's own part begins
    int context_ = 0;  // how many bytes before that it needs too
    bool atEnd_ = false;
};
