#include "base/write_target.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string_view>
#include <vector>

#include "base/paths.h"

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

bool MayFollow(const struct stat& folder, const struct stat& link) {
    if (link.st_uid == geteuid()) return true;
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
    const bool sharedSticky = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (sharedSticky && link.st_uid != folder.st_uid) return false;
    return link.st_uid == 0;
}

WriteTarget Refused(FileError error) {
    WriteTarget target;
    target.error = error;
    return target;
}

// Puts the names of `path` before those still to be walked, which are kept last first.
void AddNames(std::string_view path, std::vector<std::string>& toWalk) {
    std::vector<std::string> names;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('/'), path.size());
        if (end > 0) names.emplace_back(path.substr(0, end));
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    toWalk.insert(toWalk.end(), names.rbegin(), names.rend());
}

Descriptor OpenPath(int folder, const char* name, int flags = 0) {
    return Descriptor(openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC | flags));
}

// The folders that the walk is in, the last innermost, with the name that it gives each.
class Walked {
public:
    bool Start(bool absolute) {
        folders_.clear();
        const std::string start = absolute ? "/" : CurrentDirectory();
        if (start.empty()) return false;
        folders_.push_back({OpenPath(AT_FDCWD, absolute ? "/" : ".", O_DIRECTORY), start});
        return static_cast<bool>(folders_.back().folder);
    }
    int Folder() const { return *folders_.back().folder; }
    const std::string& Path() const { return folders_.back().path; }

    void Enter(Descriptor folder, const std::string& name) {
        std::string path = JoinPath(Path(), name);
        folders_.push_back({std::move(folder), std::move(path)});
    }
    bool Leave() {
        if (folders_.size() > 1) {
            folders_.pop_back();
            return true;
        }
        Descriptor parent = OpenPath(Folder(), "..", O_DIRECTORY);
        if (!parent) return false;
        folders_.back() = {std::move(parent), DirectoryOf(Path())};
        return true;
    }
    Descriptor TakeFolder() { return std::move(folders_.back().folder); }

private:
    struct Step {
        Descriptor folder;
        std::string path;
    };
    std::vector<Step> folders_;
};

// What the descriptor of a link leads to, read from the link that was opened.
std::optional<std::string> LinkTarget(int link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = readlinkat(link, "", target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(size));
    return target;
}

}  // namespace

Descriptor OpenFolder(const std::string& path) {
    const char* const name = path.empty() ? "." : path.c_str();
    Descriptor folder(open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder ? std::move(folder) : Descriptor(open(name, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// Each name is opened once, without following it, and judged by what was opened: a folder is
// entered on its descriptor, and a link is read from its own.
WriteTarget FindWriteTarget(const std::string& path) {
    Walked walked;
    if (!walked.Start(IsAbsolutePath(path))) return Refused(FileError::NotFound);
    std::vector<std::string> toWalk;
    AddNames(path, toWalk);
    int links = 0;
    std::string last;
    while (!toWalk.empty()) {
        const std::string name = std::move(toWalk.back());
        toWalk.pop_back();
        last.clear();
        if (name == ".") continue;
        if (name == "..") {
            if (!walked.Leave()) return Refused(LastOpenError());
            continue;
        }
        Descriptor opened = OpenPath(walked.Folder(), name.c_str());
        if (!opened) {
            // Only the last name may be missing: it is that of a new file.
            if (errno != ENOENT || !toWalk.empty()) return Refused(LastOpenError());
            last = name;
            break;
        }
        struct stat status {};
        if (fstat(*opened, &status) != 0) return Refused(FileError::CannotOpen);
        if (S_ISLNK(status.st_mode)) {
            struct stat folder {};
            if (fstat(walked.Folder(), &folder) != 0 || !MayFollow(folder, status)) {
                return Refused(FileError::ForeignLink);
            }
            const std::optional<std::string> target = LinkTarget(*opened);
            if (++links > kMaxLinks || !target) return Refused(FileError::CannotOpen);
            if (IsAbsolutePath(*target) && !walked.Start(true)) return Refused(FileError::NotFound);
            AddNames(*target, toWalk);
        } else if (toWalk.empty()) {
            last = name;
        } else if (S_ISDIR(status.st_mode)) {
            walked.Enter(std::move(opened), name);
        } else {
            return Refused(FileError::NotFound);
        }
    }
    // A path that ends in a folder names no file to write.
    if (last.empty()) return Refused(FileError::CannotOpen);
    // Listing and flushing need a folder open for reading; one that may not be read can still be
    // written through its path descriptor.
    Descriptor folder(openat(walked.Folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string walkedPath = JoinPath(walked.Path(), last);
    return {folder ? std::move(folder) : walked.TakeFolder(), std::move(walkedPath),
            std::move(last), std::nullopt};
}

std::optional<FolderId> WriteFolderOf(const std::string& path) {
    const WriteTarget target = FindWriteTarget(path);
    struct stat status {};
    if (target.error || fstat(*target.folder, &status) != 0) return std::nullopt;
    return FolderId{status.st_dev, status.st_ino};
}
