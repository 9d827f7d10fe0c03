// The result lines of Find In Files, «/dir/name(12): text», which the tag jumps read back. The path
// stands there as a document shows a file name, and the jump finds the file that it stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/code_page.h"

// Of the path and the text together.
inline constexpr std::size_t kMaxResultLength = 499;

// `line` counts from 1. The result ends in CR LF. A search on other threads gives the code page
// that was in force when it began.
std::string FormatResultLine(std::string_view path, long line, std::string_view text,
                             CodePage page = ActiveCodePage());
// The same in place of what `result` held, with the path as `PathAsText` gives it, for a search
// that writes many lines of one file.
void FormatResultLine(std::string& result, std::string_view pathText, long line,
                      std::string_view text, CodePage page);

struct TagTarget {
    std::string path;
    int line = 0;  // from 0

    bool operator==(const TagTarget&) const = default;
};

// The name ends at the first number in parentheses; at a later one when only that makes it the name
// of a file, as in «/dir/copy(1).txt(12): text». Where it names a file, the path is that file's.
std::optional<TagTarget> ParseTagLine(std::string_view line);
