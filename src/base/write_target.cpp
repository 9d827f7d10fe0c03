#include "base/write_target.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <climits>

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

}  // namespace

Descriptor OpenFolder(const std::string& path) {
    const char* const name = path.empty() ? "." : path.c_str();
    Descriptor folder(open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder ? std::move(folder) : Descriptor(open(name, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

WriteTarget FindWriteTarget(const std::string& path) {
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        Descriptor folder = OpenFolder(DirectoryOf(current));
        if (!folder) return Refused(LastOpenError());
        const std::string name = GetFileNameWithExt(current);
        struct stat link {};
        if (fstatat(*folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(link.st_mode)) {
            return {std::move(folder), std::move(current)};
        }
        struct stat status {};
        if (fstat(*folder, &status) != 0 || !MayFollow(status, link)) {
            return Refused(FileError::ForeignLink);
        }
        std::string next(PATH_MAX, '\0');
        const ssize_t size = readlinkat(*folder, name.c_str(), next.data(), next.size());
        if (size <= 0 || static_cast<std::size_t>(size) >= next.size()) {
            return Refused(FileError::CannotOpen);
        }
        next.resize(static_cast<std::size_t>(size));
        current = IsAbsolutePath(next) ? next : JoinPath(DirectoryOf(current), next);
    }
    return Refused(FileError::CannotOpen);
}
