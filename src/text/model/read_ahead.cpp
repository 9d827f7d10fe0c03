#include "text/model/read_ahead.h"

#include <fcntl.h>

#include <algorithm>
#include <new>
#include <system_error>

namespace {

// More threads read no faster from the system's cache, and take more of a machine that the user
// shares with other programs: on 15 processors, 8 searched faster than 12.
constexpr unsigned kMostWorkers = 8;

}  // namespace

// Gathers a worker's result lines, and hands them to its file a piece at a time.
class ReadAhead::Sink : public ScanSink {
public:
    Sink(ReadAhead& owner, File& file) : owner_(owner), file_(file) {}

    void OnResultLine(std::string_view line) override {
        lines_.bytes += line;
        lines_.ends.push_back(lines_.bytes.size());
        if (lines_.bytes.size() < kPieceBytes) return;
        std::unique_lock lock(owner_.mutex_);
        owner_.HandOver(file_, lines_, lock);
    }
    bool GoesOn() override { return !owner_.stop_.load(std::memory_order_relaxed); }

    ResultLines& Lines() { return lines_; }

private:
    ReadAhead& owner_;
    File& file_;
    ResultLines lines_;
};

ReadAhead::ReadAhead(WalkRequest walk, const TextMatcher& matcher, const ScanSettings& settings,
                     int workers, int spare)
    : matcher_(matcher), settings_(settings) {
    // As many threads as are to be left spare are started too, to see that the system has them;
    // they end at once. Where it has not, the search makes do with fewer, and without a worker it
    // starts none.
    try {
        threads_.emplace_back([this, walk = std::move(walk)] { Walk(walk); });
        for (int i = 0; i < workers + spare; ++i) threads_.emplace_back([this, i] { Work(i); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    const int started = std::max(static_cast<int>(threads_.size()) - 1, 0);
    const int kept = std::clamp(started - spare, 0, workers);
    {
        const std::scoped_lock lock(mutex_);
        workers_ = kept;
    }
    fileAdded_.notify_all();
    if (kept == 0) {
        End();
        threads_.clear();
        return;
    }
    for (std::size_t i = 1 + static_cast<std::size_t>(kept); i < threads_.size(); ++i)
        threads_[i].join();
    threads_.resize(1 + static_cast<std::size_t>(kept));
}

ReadAhead::~ReadAhead() {
    End();
}

void ReadAhead::End() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
        stop_ = true;
    }
    fileAdded_.notify_all();
    linesTaken_.notify_all();
    fileTaken_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

ReadAhead::Oldest ReadAhead::WaitForOldest(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    awaitingFile_ = true;
    ready_.wait_for(lock, wait, [this] { return !files_.empty() || walked_; });
    awaitingFile_ = false;
    if (files_.empty()) return {nullptr, walked_};
    return {&files_.front()->path, false};
}

bool ReadAhead::TakeOldest(ResultLines& lines, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    File& file = *files_.front();
    file.taking = true;
    ready_.wait_for(lock, wait, [&] { return file.done || !file.lines.empty(); });
    file.taking = false;
    lines = std::exchange(file.lines, {});
    heldBytes_ -= lines.bytes.size();
    if (!lines.empty()) linesTaken_.notify_all();
    if (!file.done) return false;
    files_.pop_front();
    if (walkWaits_) fileTaken_.notify_one();
    // The next file's worker may have waited for room.
    if (heldBytes_ >= kMostHeldBytes) linesTaken_.notify_all();
    return true;
}

int ReadAhead::WorkersFor(unsigned processors) {
    return static_cast<int>(std::clamp(processors, 1U, kMostWorkers));
}

void ReadAhead::Walk(const WalkRequest& walk) {
    WalkFiles(walk.patterns, walk.subdirectories,
              {[this](const std::string& path, NameInFolder) { return Add(path); },
               [this] { return !stop_.load(std::memory_order_relaxed); }, walk.folderListBytes});
    const std::scoped_lock lock(mutex_);
    walked_ = true;
    if (awaitingFile_) ready_.notify_one();
}

bool ReadAhead::Add(const std::string& path) {
    auto file = std::make_unique<File>();
    file->path = path;
    std::unique_lock lock(mutex_);
    walkWaits_ = true;
    fileTaken_.wait(lock, [this] { return files_.size() < kFilesAhead || ending_; });
    walkWaits_ = false;
    if (ending_) return false;
    unstarted_.push_back(file.get());
    files_.push_back(std::move(file));
    if (idle_ > 0) fileAdded_.notify_one();
    if (awaitingFile_) ready_.notify_one();
    return true;
}

// The oldest file may always hand over, so that the taker never waits for a file that waits for it.
void ReadAhead::HandOver(File& file, ResultLines& lines, std::unique_lock<std::mutex>& lock) {
    linesTaken_.wait(lock, [&] {
        const bool hasRoom = heldBytes_ < kMostHeldBytes || &file == files_.front().get();
        return (file.lines.empty() && hasRoom) || ending_;
    });
    if (ending_) return;
    heldBytes_ += lines.bytes.size();
    file.lines = std::exchange(lines, {});
    if (file.taking) ready_.notify_one();
}

void ReadAhead::Work(int index) {
    std::unique_lock lock(mutex_);
    fileAdded_.wait(lock, [this] { return workers_ >= 0 || ending_; });
    if (index >= workers_) return;
    FileScanner scanner(matcher_, settings_);
    for (;;) {
        ++idle_;
        fileAdded_.wait(lock, [this] { return !unstarted_.empty() || ending_; });
        --idle_;
        if (ending_) return;
        File& file = *unstarted_.front();
        unstarted_.pop_front();
        lock.unlock();

        Sink sink(*this, file);
        scanner.Scan(file.path, {AT_FDCWD, file.path.c_str()}, sink);
        lock.lock();
        if (!sink.Lines().empty()) HandOver(file, sink.Lines(), lock);
        file.done = true;
        if (file.taking) ready_.notify_one();
    }
}
