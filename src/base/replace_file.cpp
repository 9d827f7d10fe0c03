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
#include <functional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "base/descriptor.h"
#include "base/file_access.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/replace_file_hooks.h"
#include "base/size_limit_signal.h"
#include "base/write_target.h"

namespace {

using Pieces = std::initializer_list<std::string_view>;
using Outcome = std::optional<FileError>;

// ".NAME.varno-1a2b3c4d" is a file being written; a save that holds it keeps it locked.
constexpr std::string_view kScratchMark = ".varno-";
constexpr std::size_t kScratchDigits = 8;
constexpr std::string_view kKeptCopyMark = ".varno-old";
// A copy that a cut-off save left is never replaced: later ones take the next free name.
constexpr int kMostKeptCopies = 9;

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

// Removes the unlocked scratch files that saves of ours left in `folder` when they were cut off,
// of every name in `names`. A copy of old bytes that one left stays: the file may be torn.
void ClearLeftovers(int folder, const std::vector<std::string>& names) {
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

    // Once it returns true, the name holds the complete file, also after a crash. With
    // `keepFound`, a file that has that name already keeps it.
    bool TakeName(std::string_view name, bool keepFound = false) {
        if (renameat2(folder_, name_.c_str(), folder_, std::string(name).c_str(),
                      keepFound ? RENAME_NOREPLACE : 0) != 0) {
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

// Where a file's old bytes wait while it is overwritten in place, and the names that they may
// have there, the first first.
struct CopyPlace {
    Descriptor folder;
    std::vector<std::string> names;
};

std::vector<std::string> CopyNames(std::string_view name, const std::string& mark) {
    std::vector<std::string> names{OwnName(name, "", mark)};
    for (int other = 2; other <= kMostKeptCopies; ++other) {
        names.push_back(OwnName(name, "", mark + "-" + std::to_string(other)));
    }
    return names;
}

// Beside the file, then in the settings folder.
std::array<CopyPlace, 2> CopyPlaces(const std::string& target, int targetFolder) {
    const std::string name = GetFileNameWithExt(target);
    // The number tells apart files of one name in different folders.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : DirectoryOf(FullPath(target))) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    std::array<CopyPlace, 2> places{
        CopyPlace{Descriptor(targetFolder < 0 ? -1 : dup(targetFolder)),
                  CopyNames(name, std::string(kKeptCopyMark))},
        CopyPlace{g_keptCopyFolder.empty() ? Descriptor() : OpenFolder(g_keptCopyFolder),
                  CopyNames(name, "." + std::to_string(hash) + std::string(kKeptCopyMark))}};
    return places;
}

bool Exists(int folder, const std::string& name) {
    struct stat status {};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// A complete copy of a file's old bytes on the disk, made by this save under a name that was free,
// and removed when it is no longer needed.
class KeptCopy {
public:
    KeptCopy(const std::array<CopyPlace, 2>& places, int old, off_t size) {
        for (const CopyPlace& place : places) {
            if (!place.folder) continue;
            for (const std::string& name : place.names) {
                if (Exists(*place.folder, name)) continue;
                Scratch copy(*place.folder, name, 0600);
                if (!copy.Created()) break;
                if (CopyBytes(old, *copy, size) && copy.Flush() &&
                    copy.TakeName(name, /*keepFound=*/true)) {
                    folder_ = *place.folder;
                    name_ = name;
                    return;
                }
                // Another file took the name meanwhile; anything else fails in the next place too.
                if (errno != EEXIST) break;
            }
        }
    }
    ~KeptCopy() {
        if (Made()) unlinkat(folder_, name_.c_str(), 0);
    }
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;

    bool Made() const { return folder_ >= 0; }

    // Puts the old bytes back into `file` after a failed write, or else leaves them where they
    // can be found.
    void RestoreOrKeep(int file, off_t size) {
        const Descriptor copy(openat(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        const bool restored = copy && lseek(file, 0, SEEK_SET) == 0 &&
                              CopyBytes(*copy, file, size) && ftruncate(file, size) == 0 &&
                              fsync(file) == 0;
        if (!restored) folder_ = -1;
    }

private:
    int folder_ = -1;  // held open by its `CopyPlace`
    std::string name_;
};

// For a file whose identity a successor could not keep. Nothing is touched until the room is there
// and the old bytes are safe.
Outcome OverwriteInPlace(Descriptor& file, off_t oldSize, const std::array<CopyPlace, 2>& places,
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
std::chrono::milliseconds g_longestTurn = std::chrono::seconds(20);
std::function<void()> g_afterWalk;

bool WaitForTurn(int file) {
    const auto end = std::chrono::steady_clock::now() + g_longestTurn;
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
                const std::array<CopyPlace, 2>& places, Pieces pieces,
                const std::optional<AccessLimit>& limit, std::optional<uid_t> mayKeepOwner) {
    struct stat status {};
    if (fstat(*old, &status) != 0 || !S_ISREG(status.st_mode)) return FileError::CannotOpen;
    if (mayKeepOwner && status.st_uid != geteuid() && status.st_uid != *mayKeepOwner) {
        // Neither its owner nor those whom its permissions let in may read what this one holds.
        Scratch successor(folder, name, 0666);
        if (!successor.Created() || !successor.TakeNewAccess(limit)) return FileError::OthersFile;
        if (!successor.Write(pieces)) return FileError::Transfer;
        return successor.TakeName(name) ? Outcome() : FileError::OthersFile;
    }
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

void SetLongestTurn(std::chrono::milliseconds longest) {
    g_longestTurn = longest;
}

void SetAfterWalk(std::function<void()> hook) {
    g_afterWalk = std::move(hook);
}

void SetKeptCopyFolder(std::string folder) {
    g_keptCopyFolder = std::move(folder);
}

bool RemoveFile(const std::string& path, std::optional<FolderId> inFolder) {
    const WriteTarget target = FindWriteTarget(path);
    struct stat folder {};
    if (target.error || fstat(*target.folder, &folder) != 0) return false;
    if (inFolder && *inFolder != FolderId{folder.st_dev, folder.st_ino}) return false;
    return unlinkat(*target.folder, target.name.c_str(), 0) == 0;
}

std::optional<FileError> ReplaceFile(const std::string& path, Pieces pieces,
                                     const ReplaceOptions& options) {
    if (path.empty()) return FileError::NotFound;
    const IgnoreSizeLimitSignal quiet;
    const WriteTarget target = FindWriteTarget(path);
    if (target.error) return target.error;
    if (g_afterWalk) g_afterWalk();
    const int folder = *target.folder;
    const std::string& name = target.name;
    struct stat folderStatus {};
    if (fstat(folder, &folderStatus) != 0) return FileError::CannotOpen;
    const FolderId folderId{folderStatus.st_dev, folderStatus.st_ino};
    if (options.inFolder && *options.inFolder != folderId) return FileError::FolderReplaced;
    const std::optional<AccessLimit> limit = ReadAccessLimit(options.accessOf);
    // The owner of the file that this one belongs with may read what it holds anyway.
    std::optional<uid_t> mayKeepOwner;
    if (options.ownFileOnly) {
        struct stat status {};
        mayKeepOwner = stat(options.accessOf.c_str(), &status) == 0 ? status.st_uid : geteuid();
    }

    // The turn is that of the file that the name leads to once it comes.
    constexpr int kMostTurns = 100;
    Descriptor old;
    for (int turn = 0; !old; ++turn) {
        old = OpenOld(folder, name);
        if (!old && errno == ELOOP) return FileError::ForeignLink;
        if (!old && errno != ENOENT) return LastOpenError();
        if (!old) break;
        if (!WaitForTurn(*old)) return FileError::Held;
        if (turn == kMostTurns) return FileError::Transfer;
        if (!StillNamed(folder, name, *old)) old.Close();
    }

    const std::array<CopyPlace, 2> places = CopyPlaces(target.path, folder);
    const Outcome outcome = old ? Replace(old, folder, name, places, pieces, limit, mayKeepOwner)
                                : CreateNew(folder, name, pieces, limit);
    if (outcome) return outcome;
    if (old) {
        const auto& [beside, kept] = places;
        if (beside.folder) {
            std::vector<std::string> names{name};
            names.insert(names.end(), beside.names.begin(), beside.names.end());
            ClearLeftovers(*beside.folder, names);
        }
        if (kept.folder) ClearLeftovers(*kept.folder, kept.names);
    }
    if (options.writtenInto != nullptr) *options.writtenInto = folderId;
    return std::nullopt;
}

std::vector<std::string> FindKeptCopies(const std::string& path) {
    const WriteTarget target = FindWriteTarget(path);
    if (target.error) return {};
    const auto& [beside, kept] = CopyPlaces(target.path, *target.folder);
    std::vector<std::string> found;
    const auto look = [&](const CopyPlace& place, const std::string& folder) {
        for (const std::string& name : place.names) {
            struct stat status {};
            if (place.folder &&
                fstatat(*place.folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(status.st_mode)) {
                found.push_back(JoinPath(folder, name));
            }
        }
    };
    look(beside, DirectoryOf(target.path));
    look(kept, g_keptCopyFolder);
    return found;
}
