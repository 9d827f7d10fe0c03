// Where a write to a path lands, after the symbolic links that it may follow.
#pragma once

#include <optional>
#include <string>

#include "base/descriptor.h"
#include "base/files.h"

struct WriteTarget {
    Descriptor folder;
    std::string path;  // names no link; its folder is `folder`
    std::optional<FileError> error;
};

// Follows a link only where the kernel's guard for sticky folders would, and never one that
// another user than root owns in a folder that others may write: such a link may have been
// planted to lead the write to a file of the user's. Refusing it is `FileError::ForeignLink`.
WriteTarget FindWriteTarget(const std::string& path);
