// Find In Files: searches files on disk, and makes a result line of each hit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/file_format.h"
#include "text/model/file_scan.h"
#include "text/model/read_ahead.h"
#include "text/model/search_requests.h"
#include "text/model/text_matcher.h"

// Called on the thread that runs the search, file by file in the order of the walk.
class FileSearchObserver {
public:
    virtual ~FileSearchObserver() = default;

    virtual void OnFile(const std::string& path) = 0;
    virtual void OnResultLine(std::string_view line) = 0;
    // Asked after every small piece of work, and many times a second while files are read. False
    // ends the search.
    virtual bool GoesOn() = 0;
};

struct FileSearchCounts {
    long files = 0;  // also those that could not be read
    long hits = 0;
};

// Files are walked, read and searched on threads of their own, which hand the result lines to the
// thread that runs the search.
class FileSearch {
public:
    // `code` is the character code in which files are read. The settings that the search uses are
    // read here.
    FileSearch(const FindInFilesRequest& request, TextCode code);
    ~FileSearch();

    const TextMatcher& Matcher() const { return matcher_; }
    // Begins to read files ahead, on `workers` threads; 0 is one for each processor, up to a
    // limit. Nothing is seen of it before `Run`. Where the system gives fewer threads, the search
    // takes fewer, down to none: then `Run` reads the files itself.
    void Start(int workers = 0);
    // Starts when that has not been done, and passes every result line on. Runs once.
    FileSearchCounts Run(FileSearchObserver& observer);

private:
    FileSearchCounts RunHere(FileSearchObserver& observer);
    // Passes on the lines of the oldest file in hand until it ends.
    bool TakeOldest(const std::string& path, FileSearchObserver& observer);
    bool Take(const ReadAhead::EndedFile& file, FileSearchObserver& observer);
    bool PassOn(const ResultLines& lines, FileSearchObserver& observer);
    bool GoesOn(FileSearchObserver& observer);

    FindInFilesRequest request_;
    ScanSettings settings_;
    std::size_t folderListBytes_;
    TextMatcher matcher_;
    std::unique_ptr<ReadAhead> ahead_;
    FileSearchCounts counts_;
    bool started_ = false;
    bool stopped_ = false;
};
