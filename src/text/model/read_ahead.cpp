#include "text/model/read_ahead.h"

#include <fcntl.h>

#include <algorithm>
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
                     int workers)
    : matcher_(matcher), settings_(settings) {
    threads_.emplace_back([this, walk = std::move(walk)] { Walk(walk); });
    try {
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // The system has no more threads to give: the search makes do with those it has.
        if (threads_.size() < 2) {
            End();
            throw;
        }
    }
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

// The oldest file may always hand over a piece, so that the taker never waits for a file that waits
// for it. Pieces that have not been taken yet are joined, so that a worker goes on while the taker
// is busy.
void ReadAhead::HandOver(File& file, ResultLines& lines, std::unique_lock<std::mutex>& lock) {
    linesTaken_.wait(lock, [&] {
        return heldBytes_ < kMostHeldBytes ||
               (file.lines.empty() && &file == files_.front().get()) || ending_;
    });
    if (ending_) return;
    heldBytes_ += lines.bytes.size();
    if (file.lines.empty()) {
        file.lines = std::exchange(lines, {});
    } else {
        const std::size_t shift = file.lines.bytes.size();
        file.lines.bytes += lines.bytes;
        for (const std::size_t end : lines.ends) file.lines.ends.push_back(shift + end);
        lines.bytes.clear();
        lines.ends.clear();
    }
    if (file.taking) ready_.notify_one();
}

void ReadAhead::Work() {
    FileScanner scanner(matcher_, settings_);
    std::unique_lock lock(mutex_);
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
