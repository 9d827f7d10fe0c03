// Find In Files: searches files on disk, and makes a result line of each hit.
#pragma once

#include <string>
#include <string_view>

#include "base/file_format.h"
#include "text/model/chunk_reader.h"
#include "text/model/search_requests.h"
#include "text/model/text_matcher.h"

class FileSearchObserver {
public:
    virtual ~FileSearchObserver() = default;

    virtual void OnFile(const std::string& path) = 0;
    virtual void OnResultLine(std::string_view line) = 0;
    // Asked after every small piece of work. False ends the search.
    virtual bool GoesOn() = 0;
};

struct FileSearchCounts {
    long files = 0;  // also those that could not be read
    long hits = 0;
};

class FileSearch {
public:
    // `code` is the character code in which files are read.
    FileSearch(const FindInFilesRequest& request, TextCode code, FileSearchObserver& observer);

    const TextMatcher& Matcher() const { return matcher_; }
    FileSearchCounts Run();

private:
    void SearchFile(const std::string& path, NameInFolder file);
    bool SearchFileForWords(const std::string& path, NameInFolder file, const WordMatcher& words);
    // Gives by how much the last hit reaches into the next chunk's own part.
    int FindInChunk(const std::string& path, ChunkReader& reader, const Chunk& chunk, int overrun);
    bool GoesOn();

    FindInFilesRequest request_;
    TextCode code_;
    FileSearchObserver& observer_;
    TextMatcher matcher_;
    std::string buffer_;
    FileSearchCounts counts_;
    bool stopped_ = false;
};
