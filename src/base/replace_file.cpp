// The one road by which a file gets new content. Either a new file beside it takes its name, or the
// file is overwritten in place while a flushed copy of its old bytes waits elsewhere.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "base/descriptor.h"
#include "base/file_access.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/size_limit_signal.h"
#include "base/write_target.h"

namespace {

using Pieces = std::initializer_list<std::string_view>;
using Outcome = std::optional<FileError>;

// ".NAME.varno-1a2b3c4d" is a file being written; a save that holds it keeps it locked.
constexpr std::string_view kScratchMark = ".varno-";
constexpr std::size_t kScratchDigits = 8;
constexpr std::string_view kKeptCopyMark = ".varno-old";

std::string g_keptCopyFolder;

bool WriteAll(int descriptor, Pieces pieces) {
    for (std::string_view rest : pieces) {
        while (!rest.empty()) {
            const ssize_t written = write(descriptor, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    return true;
}

// Copies `size` bytes from the start of `from` to the position of `to`, leaving that of `from`.
bool CopyBytes(int from, int to, off_t size) {
    std::string buffer(std::size_t{1} << 18, '\0');
    for (off_t at = 0; at < size;) {
        const ssize_t count = pread(from, buffer.data(), buffer.size(), at);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        if (!WriteAll(to, {std::string_view(buffer.data(), static_cast<std::size_t>(count))})) {
            return false;
        }
        at += count;
    }
    return true;
}

// A name of ours made from the file's, cut where the whole would pass the file system's limit.
std::string OwnName(std::string_view name, std::string_view before, std::string_view after) {
    const std::size_t room = NAME_MAX - before.size() - after.size();
    std::string own(before);
    own += name.substr(0, room);
    own += after;
    return own;
}

std::string ScratchName(std::string_view name) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device random;
    std::string suffix(kScratchMark);
    for (std::size_t i = 0; i < kScratchDigits; ++i) suffix += kDigits[random() % kDigits.size()];
    return OwnName(name, ".", suffix);
}

// What the scratch names of a file have before their digits.
std::string ScratchStem(std::string_view name) {
    std::string stem =
        OwnName(name, ".", std::string(kScratchMark) + std::string(kScratchDigits, '0'));
    stem.resize(stem.size() - kScratchDigits);
    return stem;
}

bool IsScratch(std::string_view entry, std::string_view stem) {
    return entry.size() == stem.size() + kScratchDigits && entry.starts_with(stem) &&
           entry.find_first_not_of("0123456789abcdef", stem.size()) == entry.npos;
}

bool IsOwnFile(int folder, const char* name) {
    struct stat status {};
    return fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == geteuid();
}

// Removes the files that saves of ours left in `folder` when they were cut off: the copy of old
// bytes `copy`, and the unlocked scratch files of every name in `names`.
void ClearLeftovers(int folder, std::initializer_list<std::string_view> names,
                    const std::string& copy) {
    if (IsOwnFile(folder, copy.c_str())) unlinkat(folder, copy.c_str(), 0);
    std::vector<std::string> stems;
    for (const std::string_view name : names) stems.push_back(ScratchStem(name));
    const int listed = dup(folder);
    DIR* const listing = listed < 0 ? nullptr : fdopendir(listed);
    if (listing == nullptr) {
        if (listed >= 0) close(listed);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const char* const name = entry->d_name;
        if (std::ranges::none_of(stems, [&](const auto& stem) { return IsScratch(name, stem); }) ||
            !IsOwnFile(folder, name)) {
            continue;
        }
        Descriptor file(openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file) file = Descriptor(openat(folder, name, O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
        if (file && flock(*file, LOCK_EX | LOCK_NB) == 0) unlinkat(folder, name, 0);
    }
    closedir(listing);
}

// A new file in `folder` that takes the name given to `TakeName` once it is complete, and is
// removed when it does not. It is locked while it lives, so that a later save can tell it from
// what a killed one left.
class Scratch {
public:
    Scratch(int folder, std::string_view name, mode_t mode)
        : folder_(folder),
          name_(ScratchName(name)),
          file_(openat(folder, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       mode)),
          pending_(file_ && flock(*file_, LOCK_EX) == 0) {
        if (file_ && !pending_) unlinkat(folder_, name_.c_str(), 0);
    }
    ~Scratch() {
        if (pending_) unlinkat(folder_, name_.c_str(), 0);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool Created() const { return pending_; }
    int operator*() const { return *file_; }

    bool TakeIdentity(int old, const struct stat& status, const std::optional<AccessLimit>& limit) {
        if (fchown(*file_, status.st_uid, status.st_gid) != 0) return false;
        CopyExtendedAttributes(old, *file_);
        return SetAccess(*file_, status.st_mode & ALLPERMS, limit);
    }

    // What the folder gives a new file, within `limit`.
    bool TakeNewAccess(const std::optional<AccessLimit>& limit) {
        struct stat status {};
        return !limit ||
               (fstat(*file_, &status) == 0 && SetAccess(*file_, status.st_mode & ALLPERMS, limit));
    }

    bool Write(Pieces pieces) { return WriteAll(*file_, pieces) && Flush(); }
    bool Flush() const { return fsync(*file_) == 0; }

    // Once it returns true, the name holds the complete file, also after a crash.
    bool TakeName(std::string_view name) {
        if (renameat(folder_, name_.c_str(), folder_, std::string(name).c_str()) != 0) {
            return false;
        }
        pending_ = false;
        fsync(folder_);
        return file_.Close();
    }

private:
    int folder_;
    std::string name_;
    Descriptor file_;
    bool pending_;
};

// Where a file's old bytes wait while it is overwritten in place.
struct CopyPlace {
    Descriptor folder;
    std::string name;
};

std::array<CopyPlace, 2> CopyPlaces(const std::string& target, int targetFolder) {
    const std::string name = GetFileNameWithExt(target);
    // The number tells apart files of one name in different folders.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : DirectoryOf(FullPath(target))) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    std::array<CopyPlace, 2> places{
        CopyPlace{Descriptor(dup(targetFolder)), OwnName(name, "", kKeptCopyMark)},
        CopyPlace{g_keptCopyFolder.empty() ? Descriptor() : OpenFolder(g_keptCopyFolder),
                  OwnName(name, "", "." + std::to_string(hash) + std::string(kKeptCopyMark))}};
    return places;
}

// A complete copy of a file's old bytes on the disk, removed when it is no longer needed. One that
// a cut-off save left stays as it is: the file beside it may be torn.
class KeptCopy {
public:
    KeptCopy(std::array<CopyPlace, 2>& places, int old, off_t size) {
        for (CopyPlace& place : places) {
            if (place.folder && IsOwnFile(*place.folder, place.name.c_str())) {
                place_ = &place;
                return;
            }
        }
        for (CopyPlace& place : places) {
            if (!place.folder) continue;
            Scratch copy(*place.folder, place.name, 0600);
            if (copy.Created() && CopyBytes(old, *copy, size) && copy.Flush() &&
                copy.TakeName(place.name)) {
                place_ = &place;
                madeNow_ = true;
                return;
            }
        }
    }
    ~KeptCopy() {
        if (place_ != nullptr) unlinkat(*place_->folder, place_->name.c_str(), 0);
    }
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;

    bool Made() const { return place_ != nullptr; }

    // Puts the old bytes back into `file` after a failed write, or else leaves them where they
    // can be found.
    void RestoreOrKeep(int file, off_t size) {
        const Descriptor copy(madeNow_ ? openat(*place_->folder, place_->name.c_str(),
                                                O_RDONLY | O_NOFOLLOW | O_CLOEXEC)
                                       : -1);
        const bool restored = copy && lseek(file, 0, SEEK_SET) == 0 &&
                              CopyBytes(*copy, file, size) && ftruncate(file, size) == 0 &&
                              fsync(file) == 0;
        if (!restored) place_ = nullptr;
    }

private:
    const CopyPlace* place_ = nullptr;
    bool madeNow_ = false;
};

// For a file whose identity a successor could not keep. Nothing is touched until the room is there
// and the old bytes are safe.
Outcome OverwriteInPlace(Descriptor& file, off_t oldSize, std::array<CopyPlace, 2>& places,
                         Pieces pieces) {
    off_t size = 0;
    for (const std::string_view piece : pieces) size += std::ssize(piece);

    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && static_cast<rlim_t>(size) > limit.rlim_cur) {
        return FileError::Transfer;
    }
    KeptCopy copy(places, *file, oldSize);
    if (!copy.Made()) return FileError::CannotOpen;
    if (size > 0 && posix_fallocate(*file, 0, size) != 0) {
        std::ignore = ftruncate(*file, oldSize);
        return FileError::Transfer;
    }
    if (WriteAll(*file, pieces) && ftruncate(*file, size) == 0 && fsync(*file) == 0) {
        return std::nullopt;
    }
    copy.RestoreOrKeep(*file, oldSize);
    return FileError::Transfer;
}

Outcome CreateNew(int folder, std::string_view name, Pieces pieces,
                  const std::optional<AccessLimit>& limit) {
    Scratch successor(folder, name, 0666);
    if (!successor.Created()) return LastOpenError();
    if (!successor.TakeNewAccess(limit)) return FileError::CannotOpen;
    if (!successor.Write(pieces)) return FileError::Transfer;
    return successor.TakeName(name) ? Outcome() : FileError::CannotOpen;
}

// Where the file system cannot reserve room, `posix_fallocate` does it by reading and writing, and
// the copy of the old bytes needs them read. A link that appeared since it was looked at is not
// followed.
Descriptor OpenOld(int folder, const std::string& name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descriptor old(openat(folder, name.c_str(), O_RDWR | kFlags));
    if (!old && errno == EACCES) old = Descriptor(openat(folder, name.c_str(), O_WRONLY | kFlags));
    return old;
}

// Saves of one file take turns, so that none of them overwrites it in place while another is
// between making and removing its copy of the old bytes. A save waits that long for another; where
// the file system has no locks, it goes ahead.
constexpr auto kLongestTurn = std::chrono::seconds(20);

bool WaitForTurn(int file) {
    const auto end = std::chrono::steady_clock::now() + kLongestTurn;
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Whether the name still leads to the open file, which a save that had the turn before may have
// replaced.
bool StillNamed(int folder, const std::string& name, int file) {
    struct stat named {};
    struct stat opened {};
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(file, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

Outcome Replace(Descriptor& old, int folder, const std::string& name,
                std::array<CopyPlace, 2>& places, Pieces pieces,
                const std::optional<AccessLimit>& limit) {
    struct stat status {};
    if (fstat(*old, &status) != 0 || !S_ISREG(status.st_mode)) return FileError::CannotOpen;
    if (status.st_nlink == 1) {
        Scratch successor(folder, name, 0600);
        if (successor.Created() && successor.TakeIdentity(*old, status, limit)) {
            if (!successor.Write(pieces)) return FileError::Transfer;
            if (successor.TakeName(name)) return std::nullopt;
        }
    }
    // Limiting an old file's access is no reason to leave it unsaved.
    if (limit) SetAccess(*old, status.st_mode & ALLPERMS, limit);
    return OverwriteInPlace(old, status.st_size, places, pieces);
}

}  // namespace

void SetKeptCopyFolder(std::string folder) {
    g_keptCopyFolder = std::move(folder);
}

std::optional<FileError> ReplaceFile(const std::string& path, Pieces pieces,
                                     const std::string& accessOf) {
    if (path.empty()) return FileError::NotFound;
    const IgnoreSizeLimitSignal quiet;
    const WriteTarget target = FindWriteTarget(path);
    if (target.error) return target.error;
    const int folder = *target.folder;
    const std::string name = GetFileNameWithExt(target.path);
    const std::optional<AccessLimit> limit = ReadAccessLimit(accessOf);

    // The turn is that of the file that the name leads to once it comes.
    constexpr int kMostTurns = 100;
    Descriptor old;
    for (int turn = 0; !old; ++turn) {
        old = OpenOld(folder, name);
        if (!old && errno == ELOOP) return FileError::ForeignLink;
        if (!old) return errno == ENOENT ? CreateNew(folder, name, pieces, limit) : LastOpenError();
        if (!WaitForTurn(*old) || turn == kMostTurns) return FileError::Transfer;
        if (!StillNamed(folder, name, *old)) old.Close();
    }

    std::array<CopyPlace, 2> places = CopyPlaces(target.path, folder);
    const Outcome outcome = Replace(old, folder, name, places, pieces, limit);
    if (!outcome) {
        const auto& [beside, kept] = places;
        if (beside.folder) ClearLeftovers(*beside.folder, {name, beside.name}, beside.name);
        if (kept.folder) ClearLeftovers(*kept.folder, {kept.name}, kept.name);
    }
    return outcome;
}
