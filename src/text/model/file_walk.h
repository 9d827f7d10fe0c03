// Which files Find In Files reads. A pattern is a list of file specifications such as
// «/src/*.c *.h», with double quotes around a blank that belongs to a name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

struct FilePattern {
    std::string directory;  // with its final "/"
    std::string wildcard;

    bool operator==(const FilePattern&) const = default;
};

bool IsAbsolutePattern(std::string_view pattern);
// The pattern as seen from `directory`. Nothing when that is longer than a path may be.
std::optional<std::string> ResolveFindPattern(std::string_view pattern, std::string_view directory);
// A later specification that is not absolute starts from the directory of the first.
std::vector<FilePattern> SplitFilePatterns(std::string_view pattern);

// Both return false to end the walk. `file` is the file at `path`, valid during the call.
struct FileVisitor {
    std::function<bool(const std::string& path, NameInFolder file)> onFile;
    std::function<bool()> onSubdirectory;
    std::size_t folderListBytes = 0;  // held ready for the list of subdirectories
};

// Visits the regular files of each specification, by name. With `subdirectories`, those below them
// follow, breadth first; links to folders are not followed.
void WalkFiles(const std::vector<FilePattern>& patterns, bool subdirectories,
               const FileVisitor& visitor);
