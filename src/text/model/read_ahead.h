// Walks the files of Find In Files and searches them on threads of its own, a fixed number of files
// ahead of the one whose result lines are being taken, and hands the lines back file by file in
// the order of the walk. Only the thread that made it calls its members.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "text/model/file_scan.h"
#include "text/model/file_walk.h"

// Result lines, one after the other, each with its line end.
struct ResultLines {
    std::string bytes;
    std::vector<std::size_t> ends;  // of each line in `bytes`

    bool empty() const { return ends.empty(); }
};

struct WalkRequest {
    std::vector<FilePattern> patterns;
    bool subdirectories = false;
    std::size_t folderListBytes = 0;
};

class ReadAhead {
public:
    // The matcher and the settings must outlive it. It leaves the system at least `spare` threads
    // to give to the rest of the program, and starts none when it has too few, which `Runs` tells.
    ReadAhead(WalkRequest walk, const TextMatcher& matcher, const ScanSettings& settings,
              int workers, int spare);
    // Ends the walk, and every search under way at its next chunk or hit, and waits for them.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    bool Runs() const { return !threads_.empty(); }

    struct Oldest {
        const std::string* path = nullptr;  // valid until the file has been taken whole
        bool finished = false;              // the walk is over, and every file has been taken
    };
    // The oldest file that has not been taken whole, unless none comes within `wait`.
    Oldest WaitForOldest(std::chrono::milliseconds wait);
    // The lines of that file that have come since the last call, or nothing when none came within
    // `wait`. True when the file has ended; the next call takes from the next file.
    bool TakeOldest(ResultLines& lines, std::chrono::milliseconds wait);

    struct EndedFile {
        std::string path;
        ResultLines lines;
    };
    // The files from the oldest on that have ended, up to `most` of them, without waiting; the
    // first file that has not ended is left to `WaitForOldest`.
    void TakeEnded(std::vector<EndedFile>& files, std::size_t most);

    // Workers for a machine with that many processors.
    static int WorkersFor(unsigned processors);
    // The most bytes that the workers of a search held at once beyond their normal loads, since
    // the last call, to weigh what long lines cost.
    static std::size_t TakeMostGrownBytes();

    // Enough to keep every worker busy while some files are much longer than others, and while
    // the taker makes and paints the window of the results. A file that waits to be taken holds
    // little more than its path.
    static constexpr std::size_t kFilesAhead = 4096;
    // A worker hands over the result lines of its file in pieces of about this size. Those that
    // have not been taken are joined up to `kMostJoinedBytes`, while all the files hold less than
    // `kMostHeldBytes`.
    static constexpr std::size_t kPieceBytes = 16'384;
    static constexpr std::size_t kMostJoinedBytes = 4 * kPieceBytes;
    // Beyond this, only the oldest file's worker may hand over lines.
    static constexpr std::size_t kMostHeldBytes = 1 << 20;
    // The walk hands its files over this many at a time, or at each folder, so that it seldom
    // has to wake a worker.
    static constexpr std::size_t kFilesAtOnce = 64;
    // A worker takes up to this many files at once.
    static constexpr std::size_t kMostFilesAtOnce = 32;

private:
    // A folder of the walk, held open while its files are read, so that each is opened by its name.
    // Only so many are held, so that the files themselves can still be opened.
    struct Folder {
        Folder(std::string path, int descriptor, std::atomic<int>& count);
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;

        std::string path;
        int descriptor;
        std::atomic<int>& count;  // of the folders held
    };
    static constexpr int kMostFolders = 64;
    struct File {
        std::string path;
        std::shared_ptr<const Folder> folder;  // none when it could not be held open
        ResultLines lines;                     // handed over, not yet taken
        bool done = false;
        bool taking = false;  // it is the oldest, and the taker waits for it
    };
    class Sink;

    // Stops every thread, and waits for it.
    void End();
    void Walk(const WalkRequest& walk);
    bool Add(const std::string& path, NameInFolder file);
    // Hands the files that the walk has found to the workers.
    bool AddFound();
    // The worker of that number ends at once when more were started than are kept.
    void Work(int index);
    void HandOver(File& file, ResultLines& lines, std::unique_lock<std::mutex>& lock);
    // A worker's reader grows for a long line. Besides the oldest file's worker, which never waits
    // for it so that the taker never waits for a file that waits for room, only one worker at a
    // time may grow: then no more than two such lines are held, whatever the number of workers.
    // False when the search ends meanwhile.
    bool TakeRoom(const File& file, std::vector<File*>& ended, std::size_t bytes);
    // When the reader of that file ends.
    void GiveBackRoom(const File& file, std::size_t bytes);
    // Under the lock.
    void MarkEnded(std::vector<File*>& files);
    static NameInFolder NameOf(const File& file);
    static void Prefetch(std::span<File* const> files);

    std::atomic<int> folders_ = 0;  // held; before all that holds them

    // All that follows is guarded by the lock, but for `stop_`.
    std::mutex mutex_;
    std::condition_variable fileAdded_;        // for a worker without a file
    std::condition_variable linesTaken_;       // for a worker whose last piece is not yet taken
    std::condition_variable fileTaken_;        // for the walk, while so many files are in hand
    std::condition_variable ready_;            // for the taker
    std::condition_variable roomGiven_;        // for a worker whose reader waits to grow
    std::deque<std::unique_ptr<File>> files_;  // the oldest first
    std::deque<File*> unstarted_;              // the oldest first
    std::size_t heldBytes_ = 0;                // of the lines handed over and not yet taken
    int idle_ = 0;                             // workers waiting for a file
    std::size_t grownBytes_ = 0;               // by which the workers' readers have grown
    const File* roomHolder_ = nullptr;         // the file, not the oldest, whose reader has grown
    int roomWaiters_ = 0;                      // workers that wait in `TakeRoom`
    int workers_ = -1;                         // that are kept; unknown while they are started
    bool walkWaits_ = false;
    bool awaitingFile_ = false;  // the taker waits for a file to come
    bool walked_ = false;
    bool ending_ = false;
    std::atomic<bool> stop_ = false;  // the same as `ending_`, for a look without the lock

    std::vector<std::unique_ptr<File>> found_;  // by the walk, not yet handed over; its own
    std::shared_ptr<const Folder> folder_;      // of the walk's last file; its own

    const TextMatcher& matcher_;
    const ScanSettings& settings_;
    std::vector<std::thread> threads_;
};
