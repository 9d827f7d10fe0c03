// Who may use a file that a save writes: what it keeps of the old file, and what it may not have.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// The access of a file that another belongs with, such as the marks of a text: the file may
// have no permission that this one lacks.
struct AccessLimit {
    mode_t mode = 07777;
    std::optional<std::string> accessList;  // as the extended attribute holds it; none: no list
};

// Nothing when `path` is empty or cannot be looked at, which limits nothing.
std::optional<AccessLimit> ReadAccessLimit(const std::string& path);

// Gives `to` the extended attributes of `from`, its access list among them, and no access list
// that `from` lacks, such as one that a folder's default list gave the new file. What cannot be
// copied is no reason to fail.
void CopyExtendedAttributes(int from, int to);

// Gives the file the permissions `mode`, cut by `limit`.
bool SetAccess(int file, mode_t mode, const std::optional<AccessLimit>& limit);
