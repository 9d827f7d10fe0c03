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

}  // namespace

Descriptor OpenFolder(const std::string& path) {
    const char* const name = path.empty() ? "." : path.c_str();
    Descriptor folder(open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder ? std::move(folder) : Descriptor(open(name, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// Walks the path name by name, as the kernel would, so that a link to a folder is judged as well
// as one to the file.
WriteTarget FindWriteTarget(const std::string& path) {
    std::string walked = IsAbsolutePath(path) ? "/" : CurrentDirectory();
    if (walked.empty()) return Refused(FileError::NotFound);
    std::vector<std::string> toWalk;
    AddNames(path, toWalk);
    int links = 0;
    while (!toWalk.empty()) {
        const std::string name = std::move(toWalk.back());
        toWalk.pop_back();
        if (name == ".") continue;
        // What is walked holds no link, so its parent is what ".." leads to.
        if (name == "..") {
            walked = DirectoryOf(walked);
            continue;
        }
        const std::string next = JoinPath(walked, name);
        struct stat status {};
        if (lstat(next.c_str(), &status) != 0) {
            // Only the last name may be missing: it is that of a new file.
            if (errno != ENOENT || !toWalk.empty()) return Refused(LastOpenError());
            walked = next;
            break;
        }
        if (!S_ISLNK(status.st_mode)) {
            walked = next;
            continue;
        }
        struct stat folder {};
        if (stat(walked.c_str(), &folder) != 0 || !MayFollow(folder, status)) {
            return Refused(FileError::ForeignLink);
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t size = readlink(next.c_str(), target.data(), target.size());
        if (++links > kMaxLinks || size <= 0 || static_cast<std::size_t>(size) >= target.size()) {
            return Refused(FileError::CannotOpen);
        }
        target.resize(static_cast<std::size_t>(size));
        if (IsAbsolutePath(target)) walked = "/";
        AddNames(target, toWalk);
    }
    Descriptor folder = OpenFolder(DirectoryOf(walked));
    if (!folder) return Refused(LastOpenError());
    return {std::move(folder), std::move(walked)};
}
