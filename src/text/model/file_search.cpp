#include "text/model/file_search.h"

#include <algorithm>
#include <thread>

#include "shell/model/settings.h"
#include "text/model/file_walk.h"
#include "text/model/read_ahead.h"

namespace {

// How long the observer may wait to be asked while files are being read: half the time between two
// repaints of the progress, so that it is asked in time for each, and seldom before the first file.
constexpr std::chrono::milliseconds kPatience{25};
// Files that have ended are taken this many at a time.
constexpr std::size_t kEndedAtOnce = 256;

}  // namespace

FileSearch::FileSearch(const FindInFilesRequest& request, TextCode code)
    : request_(request),
      settings_{code, LeadBytesInForce(), g_crlfEqualSjis != 0, g_maxDocSize,
                static_cast<int>(request.find.size())},
      folderListBytes_(static_cast<std::size_t>(g_subDirBufSizeKB) * 1024),
      matcher_(request.find, request.options,
               g_multiText != 0 ? PlainReading::MultiWord : PlainReading::Literal) {}

FileSearch::~FileSearch() = default;

void FileSearch::Start(int workers) {
    const unsigned processors = std::thread::hardware_concurrency();
    if (workers <= 0) workers = ReadAhead::WorkersFor(processors);
    WalkRequest walk{SplitFilePatterns(request_.pattern), request_.subdirectories,
                     folderListBytes_};
    // Qt paints on a thread of its own and waits for good for one that cannot start, and the input
    // method and the bus start threads of their own as well: as many as there are processors are
    // left to them.
    const int spare = static_cast<int>(std::max(processors, 1U));
    ahead_ = std::make_unique<ReadAhead>(std::move(walk), matcher_, settings_, workers, spare);
    started_ = true;
    if (!ahead_->Runs()) ahead_.reset();
}

FileSearchCounts FileSearch::Run(FileSearchObserver& observer) {
    if (!started_) Start();
    if (ahead_ == nullptr) return RunHere(observer);
    std::vector<ReadAhead::EndedFile> ended;
    for (;;) {
        ended.clear();
        ahead_->TakeEnded(ended, kEndedAtOnce);
        if (!std::ranges::all_of(ended, [&](const auto& file) { return Take(file, observer); }))
            break;
        if (!ended.empty()) continue;
        const ReadAhead::Oldest oldest = ahead_->WaitForOldest(kPatience);
        if (oldest.finished) break;
        const bool goesOn =
            oldest.path == nullptr ? GoesOn(observer) : TakeOldest(*oldest.path, observer);
        if (!goesOn) break;
    }
    ahead_.reset();
    return counts_;
}

// Without threads of its own the search walks and reads on this one, file after file.
FileSearchCounts FileSearch::RunHere(FileSearchObserver& observer) {
    class Sink : public ScanSink {
    public:
        Sink(FileSearch& search, FileSearchObserver& observer)
            : search_(search), observer_(observer) {}
        void OnResultLine(std::string_view line) override {
            ++search_.counts_.hits;
            observer_.OnResultLine(line);
        }
        bool GoesOn() override { return search_.GoesOn(observer_); }

    private:
        FileSearch& search_;
        FileSearchObserver& observer_;
    };
    Sink sink(*this, observer);
    FileScanner scanner(matcher_, settings_);
    const auto onFile = [&](const std::string& path, NameInFolder file) {
        ++counts_.files;
        observer.OnFile(path);
        scanner.Scan(path, file, sink);
        return GoesOn(observer);
    };
    WalkFiles(SplitFilePatterns(request_.pattern), request_.subdirectories,
              {onFile, [&] { return GoesOn(observer); }, folderListBytes_});
    return counts_;
}

bool FileSearch::Take(const ReadAhead::EndedFile& file, FileSearchObserver& observer) {
    ++counts_.files;
    observer.OnFile(file.path);
    return PassOn(file.lines, observer) && GoesOn(observer);
}

bool FileSearch::TakeOldest(const std::string& path, FileSearchObserver& observer) {
    ++counts_.files;
    observer.OnFile(path);
    ResultLines lines;
    for (;;) {
        const bool ended = ahead_->TakeOldest(lines, kPatience);
        if (!PassOn(lines, observer)) return false;
        if (ended) return GoesOn(observer);
        if (lines.empty() && !GoesOn(observer)) return false;
    }
}

bool FileSearch::PassOn(const ResultLines& lines, FileSearchObserver& observer) {
    std::size_t begin = 0;
    for (const std::size_t end : lines.ends) {
        ++counts_.hits;
        observer.OnResultLine(std::string_view(lines.bytes).substr(begin, end - begin));
        if (!GoesOn(observer)) return false;
        begin = end;
    }
    return true;
}

bool FileSearch::GoesOn(FileSearchObserver& observer) {
    stopped_ = stopped_ || !observer.GoesOn();
    return !stopped_;
}
