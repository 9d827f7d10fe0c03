#include "base/file_access.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <string_view>

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";
constexpr std::size_t kLargest = 65536;

}  // namespace

std::optional<AccessLimit> ReadAccessLimit(const std::string& path) {
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0) return std::nullopt;
    AccessLimit limit{status.st_mode & ALLPERMS, std::nullopt};
    std::string list(kLargest, '\0');
    const ssize_t size = getxattr(path.c_str(), kAccessList, list.data(), list.size());
    if (size >= 0) {
        list.resize(static_cast<std::size_t>(size));
        limit.accessList = std::move(list);
    } else if (errno != ENODATA && errno != ENOTSUP) {
        // A list that cannot be read may grant anything, so the owner alone may use the file.
        return AccessLimit{0600, std::nullopt};
    }
    return limit;
}

void CopyExtendedAttributes(int from, int to) {
    std::string names(kLargest, '\0');
    std::string value(kLargest, '\0');
    const ssize_t length = flistxattr(from, names.data(), names.size());
    bool hasList = false;
    for (ssize_t at = 0; at < length;) {
        const std::string_view name = &names[static_cast<std::size_t>(at)];
        hasList = hasList || name == kAccessList;
        const ssize_t size = fgetxattr(from, name.data(), value.data(), value.size());
        if (size >= 0) fsetxattr(to, name.data(), value.data(), static_cast<std::size_t>(size), 0);
        at += std::ssize(name) + 1;
    }
    if (!hasList) fremovexattr(to, kAccessList);
}

bool SetAccess(int file, mode_t mode, const std::optional<AccessLimit>& limit) {
    if (limit) {
        mode &= limit->mode;
        if (limit->accessList) {
            const std::string& list = *limit->accessList;
            fsetxattr(file, kAccessList, list.data(), list.size(), 0);
        } else if (fremovexattr(file, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP) {
            return false;
        }
    }
    // With an access list, the group's bits are its mask, so this cuts the list as well.
    return fchmod(file, mode) == 0;
}
