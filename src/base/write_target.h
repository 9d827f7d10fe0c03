// Where a write to a path lands, after the symbolic links that it may follow.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "base/descriptor.h"
#include "base/files.h"

struct WriteTarget {
    Descriptor folder;  // the folder that was walked into, open
    std::string path;   // how the walk named the file; names no link
    std::string name;   // the file's name in `folder`
    std::optional<FileError> error;
};

// Walks the path once, name by name, on descriptors of the folders that it opens, so that what it
// judges is what a write through `folder` reaches, whatever is renamed meanwhile. It follows a link
// only where the kernel's guard for sticky folders would, and never one that another user than
// root owns in a folder that others may write: such a link may have been planted to lead the write
// to a file of the user's. Refusing it is `FileError::ForeignLink`.
//
// A relative path starts from the current folder as it is when the walk starts. ".." leads back
// to the open folder that the walk came from, which it has judged already, so that renaming a
// folder on the way cannot lead it elsewhere; only at its first folder does it open that one's
// parent. Folders on other devices are walked into like any other.
WriteTarget FindWriteTarget(const std::string& path);
