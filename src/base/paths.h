// File names. A path is native bytes with "/" and never passes through a document's code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/code_page.h"

// The longest path that the stored formats hold. A longer one is refused, never cut.
inline constexpr std::size_t kMaxPath = 260;

inline bool IsAbsolutePath(std::string_view path) {
    return path.starts_with('/');
}

// "a.txt" for "/dir/a.txt".
std::string GetFileNameWithExt(std::string_view path);
// "a" for "/dir/a.txt".
std::string FileStem(std::string_view path);
// "/dir" for "/dir/a.txt", "/" for "/a.txt", empty for "a.txt".
std::string DirectoryOf(std::string_view path);
std::string JoinPath(std::string_view directory, std::string_view name);

// A path written into a document speaks the locale's charset there: a name that is well-formed
// UTF-8 and not plain ASCII becomes the page's bytes when each of its characters has bytes that
// read back as that character; any other name keeps its own bytes.
std::string PathAsText(std::string_view path, CodePage page = ActiveCodePage());
// The UTF-8 name that `PathAsText` wrote as `text`, when it converted one; the name on disk may
// as well be `text` itself.
std::optional<std::string> PathFromText(std::string_view text, CodePage page = ActiveCodePage());

// Absolute and without "." or "..", from the current directory.
std::string FullPath(const std::string& path);
// The full path with every symbolic link resolved, as far as the path exists.
std::string ResolvedPath(const std::string& path);

// Empty when it cannot be told.
std::string CurrentDirectory();
bool ChangeCurrentDirectory(const std::string& directory);

// "*" and "?" without regard to case; "*.*" also matches a name without a dot.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// Whether the name ends in ".html" or ".htm", in any case; ".htm" alone is no such name.
bool IsHtmlFileName(std::string_view path);
