#include "text/model/read_ahead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <latch>
#include <new>
#include <system_error>
#include <vector>

namespace {

// More threads read no faster from the system's cache, and take more of a machine that the user
// shares with other programs. Many small files, and files that are not in the cache, want one for
// each processor: on 15 processors, 15 read a tree from the disk a sixth faster than 12, and 12
// searched many small files faster than 8.
constexpr unsigned kMostWorkers = 16;

// A file that takes longer than this is read from a disk, and so are, most likely, the others that
// a worker holds.
constexpr std::chrono::milliseconds kSlowRead{2};

std::atomic<std::size_t> g_mostGrownBytes = 0;

}  // namespace

// Gathers a worker's result lines, and hands them to its file a piece at a time.
class ReadAhead::Sink : public ScanSink, private ReaderRoom {
public:
    // `ended` are the worker's files that have ended and are not yet marked so.
    Sink(ReadAhead& owner, File& file, std::vector<File*>& ended)
        : owner_(owner), file_(file), ended_(ended) {}

    void OnResultLine(std::string_view line) override {
        // A file that has filled a piece is likely to fill more, whose room is taken at once.
        if (handedOver_ && lines_.bytes.empty()) lines_.bytes.reserve(2 * kPieceBytes);
        lines_.bytes += line;
        lines_.ends.push_back(lines_.bytes.size());
        if (lines_.bytes.size() < kPieceBytes) return;
        std::unique_lock lock(owner_.mutex_);
        owner_.MarkEnded(ended_);
        owner_.HandOver(file_, lines_, lock);
        handedOver_ = true;
    }
    bool GoesOn() override { return !owner_.stop_.load(std::memory_order_relaxed); }
    ReaderRoom* Room() override { return this; }

    ResultLines& Lines() { return lines_; }

private:
    bool Take(std::size_t bytes) override { return owner_.TakeRoom(file_, ended_, bytes); }
    void GiveBack(std::size_t bytes) override { owner_.GiveBackRoom(file_, bytes); }

    ReadAhead& owner_;
    File& file_;
    std::vector<File*>& ended_;
    ResultLines lines_;
    bool handedOver_ = false;
};

ReadAhead::ReadAhead(WalkRequest walk, const TextMatcher& matcher, const ScanSettings& settings,
                     int workers, int spare)
    : matcher_(matcher), settings_(settings) {
    // As many threads as are to be left spare are started too, to see that the system has them
    // beside the search's own; they do nothing, and end together once all are there. Where the
    // system has not, the search makes do with fewer, and without a worker it starts none.
    std::latch allThere(1);
    std::vector<std::thread> probes;
    try {
        threads_.emplace_back([this, walk = std::move(walk)] { Walk(walk); });
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i] { Work(i); });
        probes.reserve(static_cast<std::size_t>(std::max(spare, 0)));
        for (int i = 0; i < spare; ++i) probes.emplace_back([&allThere] { allThere.wait(); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    allThere.count_down();
    for (std::thread& probe : probes) probe.join();
    const int started = std::max(static_cast<int>(threads_.size()) - 1, 0);
    const int missing = spare - static_cast<int>(probes.size());
    const int kept = std::clamp(started - missing, 0, workers);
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
    roomGiven_.notify_all();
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
    if (roomWaiters_ > 0) roomGiven_.notify_all();
    return true;
}

void ReadAhead::TakeEnded(std::vector<EndedFile>& files, std::size_t most) {
    const std::scoped_lock lock(mutex_);
    const std::size_t before = files.size();
    while (!files_.empty() && files_.front()->done && files.size() - before < most) {
        File& file = *files_.front();
        heldBytes_ -= file.lines.bytes.size();
        files.push_back({std::move(file.path), std::move(file.lines)});
        files_.pop_front();
    }
    if (files.size() == before) return;
    if (walkWaits_) fileTaken_.notify_one();
    // The next file's worker may have waited for room.
    linesTaken_.notify_all();
    if (roomWaiters_ > 0) roomGiven_.notify_all();
}

int ReadAhead::WorkersFor(unsigned processors) {
    return static_cast<int>(std::clamp(processors, 1U, kMostWorkers));
}

std::size_t ReadAhead::TakeMostGrownBytes() {
    return g_mostGrownBytes.exchange(0);
}

void ReadAhead::Walk(const WalkRequest& walk) {
    WalkFiles(walk.patterns, walk.subdirectories,
              {[this](const std::string& path, NameInFolder file) { return Add(path, file); },
               [this] { return AddFound() && !stop_.load(std::memory_order_relaxed); },
               walk.folderListBytes});
    AddFound();
    const std::scoped_lock lock(mutex_);
    walked_ = true;
    if (awaitingFile_) ready_.notify_one();
}

ReadAhead::Folder::Folder(std::string path, int descriptor, std::atomic<int>& count)
    : path(std::move(path)), descriptor(descriptor), count(count) {
    ++count;
}

ReadAhead::Folder::~Folder() {
    close(descriptor);
    --count;
}

bool ReadAhead::Add(const std::string& path, NameInFolder name) {
    auto file = std::make_unique<File>();
    file->path = path;
    const std::string_view folder =
        std::string_view(path).substr(0, path.size() - std::strlen(name.name));
    if (folder_ == nullptr || folder_->path != folder) {
        folder_ = nullptr;
        const int descriptor =
            folders_ < kMostFolders ? fcntl(name.folder, F_DUPFD_CLOEXEC, 0) : -1;
        if (descriptor >= 0)
            folder_ = std::make_shared<Folder>(std::string(folder), descriptor, folders_);
    }
    file->folder = folder_;
    found_.push_back(std::move(file));
    return found_.size() < kFilesAtOnce || AddFound();
}

bool ReadAhead::AddFound() {
    if (found_.empty()) return !stop_.load(std::memory_order_relaxed);
    std::unique_lock lock(mutex_);
    walkWaits_ = true;
    fileTaken_.wait(lock, [this] { return files_.size() < kFilesAhead || ending_; });
    walkWaits_ = false;
    if (ending_) return false;
    for (std::unique_ptr<File>& file : found_) {
        unstarted_.push_back(file.get());
        files_.push_back(std::move(file));
    }
    found_.clear();
    if (idle_ > 1) {
        fileAdded_.notify_all();
    } else if (idle_ > 0) {
        fileAdded_.notify_one();
    }
    if (awaitingFile_) ready_.notify_one();
    return true;
}

// The oldest file may always hand over a piece, so that the taker never waits for a file that waits
// for it. A few pieces that have not been taken yet are joined, so that a worker goes on while the
// taker is busy.
void ReadAhead::HandOver(File& file, ResultLines& lines, std::unique_lock<std::mutex>& lock) {
    const auto hasRoom = [&] {
        if (file.lines.empty()) return heldBytes_ < kMostHeldBytes || &file == files_.front().get();
        return heldBytes_ < kMostHeldBytes &&
               file.lines.bytes.size() + lines.bytes.size() <= kMostJoinedBytes;
    };
    // A taker that waits for these lines makes the room for them.
    if (file.taking && !hasRoom()) ready_.notify_one();
    linesTaken_.wait(lock, [&] { return hasRoom() || ending_; });
    if (ending_) return;
    heldBytes_ += lines.bytes.size();
    if (file.lines.empty()) {
        file.lines = std::exchange(lines, {});
    } else {
        const std::size_t shift = file.lines.bytes.size();
        file.lines.bytes.reserve(std::max(shift + lines.bytes.size(), kMostJoinedBytes));
        file.lines.bytes += lines.bytes;
        for (const std::size_t end : lines.ends) file.lines.ends.push_back(shift + end);
        lines.bytes.clear();
        lines.ends.clear();
    }
    // The taker is woken once the next piece would not join, rather than for each piece; the end
    // of the file wakes it too, and it looks again after a while in any case.
    if (file.taking && file.lines.bytes.size() + kPieceBytes > kMostJoinedBytes)
        ready_.notify_one();
}

// The files that the worker has ended are marked first, since the taker may wait for one of them.
bool ReadAhead::TakeRoom(const File& file, std::vector<File*>& ended, std::size_t bytes) {
    std::unique_lock lock(mutex_);
    MarkEnded(ended);
    const bool oldest = &file == files_.front().get();
    if (!oldest && roomHolder_ != &file) {
        ++roomWaiters_;
        roomGiven_.wait(lock, [&] {
            return roomHolder_ == nullptr || &file == files_.front().get() || ending_;
        });
        --roomWaiters_;
        if (ending_) return false;
        if (roomHolder_ == nullptr && &file != files_.front().get()) roomHolder_ = &file;
    }
    grownBytes_ += bytes;
    if (grownBytes_ > g_mostGrownBytes) g_mostGrownBytes = grownBytes_;
    return true;
}

void ReadAhead::GiveBackRoom(const File& file, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    grownBytes_ -= bytes;
    if (roomHolder_ == &file) roomHolder_ = nullptr;
    if (roomWaiters_ > 0) roomGiven_.notify_all();
}

NameInFolder ReadAhead::NameOf(const File& file) {
    if (file.folder == nullptr) return {AT_FDCWD, file.path.c_str()};
    return {file.folder->descriptor, file.path.c_str() + file.folder->path.size()};
}

// Asks the system to read the files into its cache, all at once.
void ReadAhead::Prefetch(std::span<File* const> files) {
    for (const File* file : files) {
        const NameInFolder name = NameOf(*file);
        const int descriptor = openat(name.folder, name.name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        posix_fadvise(descriptor, 0, 0, POSIX_FADV_WILLNEED);
        close(descriptor);
    }
}

void ReadAhead::MarkEnded(std::vector<File*>& files) {
    for (File* file : files) {
        file->done = true;
        if (file->taking) ready_.notify_one();
    }
    files.clear();
}

// While many files wait, a worker takes several at once, and marks those without lines as ended
// when it finds the lock free, so that small files are not slowed by the lock. Before it hands
// over lines it marks them all, since the taker may wait for one of them.
void ReadAhead::Work(int index) {
    std::unique_lock lock(mutex_);
    fileAdded_.wait(lock, [this] { return workers_ >= 0 || ending_; });
    if (index >= workers_) return;
    FileScanner scanner(matcher_, settings_);
    std::vector<File*> taken;
    std::vector<File*> ended;  // but not yet marked
    for (;;) {
        ++idle_;
        fileAdded_.wait(lock, [this] { return !unstarted_.empty() || ending_; });
        --idle_;
        if (ending_) return;
        const auto share = static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(
            unstarted_.size() / (2 * static_cast<std::size_t>(workers_)), 1, kMostFilesAtOnce));
        taken.assign(unstarted_.begin(), unstarted_.begin() + share);
        unstarted_.erase(unstarted_.begin(), unstarted_.begin() + share);
        lock.unlock();

        bool prefetched = false;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            File* const file = taken[i];
            const auto started = std::chrono::steady_clock::now();
            if (stop_.load(std::memory_order_relaxed)) {
                if (!lock.owns_lock()) lock.lock();
                break;
            }
            const bool isLast = file == taken.back();
            if (!ended.empty() && lock.try_lock()) {
                MarkEnded(ended);
                lock.unlock();
            }
            Sink sink(*this, *file, ended);
            scanner.Scan(file->path, NameOf(*file), sink);
            if (!prefetched && std::chrono::steady_clock::now() - started > kSlowRead) {
                prefetched = true;
                Prefetch(std::span(taken).subspan(i + 1));
            }
            if (sink.Lines().empty() && !isLast && !lock.try_lock()) {
                ended.push_back(file);
                continue;
            }
            if (!lock.owns_lock()) lock.lock();
            MarkEnded(ended);
            if (!sink.Lines().empty()) HandOver(*file, sink.Lines(), lock);
            file->done = true;
            if (file->taking) ready_.notify_one();
            if (!isLast) lock.unlock();
        }
    }
}
