#include "base/files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "base/paths.h"
#include "base/size_limit_signal.h"

namespace {

using Pieces = std::initializer_list<std::string_view>;
using Outcome = std::optional<FileError>;

FileError OpenError() {
    return errno == ENOENT || errno == ENOTDIR ? FileError::NotFound : FileError::CannotOpen;
}

class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return value_ >= 0; }
    int operator*() const { return value_; }
    bool Close() { return value_ < 0 || close(std::exchange(value_, -1)) == 0; }

private:
    int value_;
};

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

// The name that a write to `path` lands on, also when the last link leads to no file yet.
std::string FollowLinks(const std::string& path) {
    constexpr int kMaxLinks = 40;
    std::filesystem::path target = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code notALink;
        const std::filesystem::path next = std::filesystem::read_symlink(target, notALink);
        if (notALink) break;
        target = target.parent_path() / next;
    }
    return target;
}

// Access control lists are extended attributes too. What cannot be copied is no reason to fail.
void CopyExtendedAttributes(int from, int to) {
    constexpr std::size_t kLargest = 65536;
    std::string names(kLargest, '\0');
    std::string value(kLargest, '\0');
    const ssize_t length = flistxattr(from, names.data(), names.size());
    for (ssize_t at = 0; at < length;) {
        const std::string_view name = &names[static_cast<std::size_t>(at)];
        const ssize_t size = fgetxattr(from, name.data(), value.data(), value.size());
        if (size >= 0) fsetxattr(to, name.data(), value.data(), static_cast<std::size_t>(size), 0);
        at += std::ssize(name) + 1;
    }
}

// A new file beside the target that takes the target's name once it is complete.
class Successor {
public:
    Successor(std::string target, mode_t mode)
        : target_(std::move(target)),
          path_(JoinPath(DirectoryOf(target_), ".varno-" + std::to_string(std::random_device()()))),
          file_(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)),
          pending_(file_) {}
    ~Successor() {
        if (pending_) unlink(path_.c_str());
    }
    Successor(const Successor&) = delete;
    Successor& operator=(const Successor&) = delete;

    bool Created() const { return pending_; }

    bool TakeIdentity(int old, const struct stat& status) {
        if (fchown(*file_, status.st_uid, status.st_gid) != 0) return false;
        CopyExtendedAttributes(old, *file_);
        return fchmod(*file_, status.st_mode & ALLPERMS) == 0;
    }

    bool Write(Pieces pieces) {
        return WriteAll(*file_, pieces) && fsync(*file_) == 0 && file_.Close();
    }

    bool TakeName() {
        if (rename(path_.c_str(), target_.c_str()) != 0) return false;
        pending_ = false;
        const Descriptor folder(
            open(JoinPath(DirectoryOf(target_), ".").c_str(), O_RDONLY | O_CLOEXEC));
        if (folder) fsync(*folder);
        return true;
    }

private:
    std::string target_;
    std::string path_;
    Descriptor file_;
    bool pending_;
};

// For a file whose identity a successor could not keep. Nothing is touched until the room is there.
Outcome OverwriteInPlace(Descriptor& file, off_t oldSize, Pieces pieces) {
    off_t size = 0;
    for (const std::string_view piece : pieces) size += std::ssize(piece);

    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && static_cast<rlim_t>(size) > limit.rlim_cur) {
        return FileError::Transfer;
    }
    if (size > 0 && posix_fallocate(*file, 0, size) != 0) {
        std::ignore = ftruncate(*file, oldSize);
        return FileError::Transfer;
    }
    const bool done =
        WriteAll(*file, pieces) && ftruncate(*file, size) == 0 && fsync(*file) == 0 && file.Close();
    return done ? Outcome() : FileError::Transfer;
}

Outcome CreateNew(const std::string& target, Pieces pieces, NewFileAccess access) {
    Successor successor(target, access == NewFileAccess::OwnerOnly ? 0600 : 0666);
    if (!successor.Created()) return OpenError();
    if (!successor.Write(pieces)) return FileError::Transfer;
    return successor.TakeName() ? Outcome() : FileError::CannotOpen;
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ < 0) {
        error_ = OpenError();
    } else if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        error_ = FileError::CannotOpen;
    } else {
        size_ = static_cast<std::uint64_t>(status.st_size);
    }
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::size_t InputFile::Read(std::span<char> buffer) {
    std::size_t filled = 0;
    while (!error_ && filled < buffer.size()) {
        const ssize_t count = read(descriptor_, buffer.data() + filled, buffer.size() - filled);
        if (count == 0) break;
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
            position_ += static_cast<std::uint64_t>(count);
            // A regular file gives less than was asked for only at its end, so no read of nothing
            // has to show it.
            if (filled < buffer.size() && position_ >= size_) break;
        } else if (errno != EINTR) {
            error_ = FileError::Transfer;
        }
    }
    return filled;
}

void InputFile::Rewind() {
    if (!error_ && lseek(descriptor_, 0, SEEK_SET) != 0) error_ = FileError::Transfer;
    position_ = 0;
}

FileContent ReadFile(const std::string& path, std::size_t limit) {
    InputFile file(path);
    FileContent content;
    content.bytes.resize(std::min<std::uint64_t>(file.Size(), limit));
    content.bytes.resize(file.Read(content.bytes));
    content.whole = file.Size() <= limit;
    content.error = file.Error();
    return content;
}

std::optional<FileError> ReplaceFile(const std::string& path, Pieces pieces, NewFileAccess access) {
    if (path.empty()) return FileError::NotFound;
    const IgnoreSizeLimitSignal quiet;
    const std::string target = FollowLinks(path);

    // Where the file system cannot reserve room, `posix_fallocate` does it by reading and writing.
    const int mode = CanReadAndWrite(target) ? O_RDWR : O_WRONLY;
    Descriptor old(open(target.c_str(), mode | O_NONBLOCK | O_CLOEXEC));
    if (!old) return errno == ENOENT ? CreateNew(target, pieces, access) : OpenError();
    struct stat status {};
    if (fstat(*old, &status) != 0 || !S_ISREG(status.st_mode)) return FileError::CannotOpen;

    if (status.st_nlink == 1) {
        Successor successor(target, 0600);
        if (successor.Created() && successor.TakeIdentity(*old, status)) {
            if (!successor.Write(pieces)) return FileError::Transfer;
            if (successor.TakeName()) return std::nullopt;
        }
    }
    return OverwriteInPlace(old, status.st_size, pieces);
}

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool ProgramExists(const std::string& command) {
    if (FileExists(command)) return true;
    const char* search = std::getenv("PATH");
    if (command.empty() || command.find('/') != std::string::npos || search == nullptr)
        return false;
    for (std::string_view folders = search; !folders.empty();) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, end));
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + '/' + command;
        if (!IsDirectory(candidate) && access(candidate.c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool CanReadAndWrite(const std::string& path) {
    return access(path.c_str(), R_OK | W_OK) == 0;
}

bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}
