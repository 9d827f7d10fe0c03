/*
 * Takes path names apart and joins them by their text through `std::filesystem`, converts them to
 * and from a document's code page, and matches them against wildcards. The two conversions check
 * each other by a round trip, so a name is converted only when it can be read back. Relative paths
 * are completed from the process-wide current directory, so changing it changes what they lead to.
 */
#include "base/paths.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "base/ascii.h"

namespace fs = std::filesystem;

std::string GetFileNameWithExt(std::string_view path) {
    return fs::path(path).filename();
}

std::string FileStem(std::string_view path) {
    return fs::path(path).stem();
}

std::string DirectoryOf(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    // An absolute `name` replaces `directory` altogether.
    return fs::path(directory) / name;
}

namespace {

bool IsPlainAscii(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string PathAsText(std::string_view path, CodePage page) {
    if (IsPlainAscii(path) || !IsWellFormedUtf8(path)) return std::string(path);
    std::string text = EncodeUtf8(path, page);
    return DecodeToUtf8(text, page) == path ? text : std::string(path);
}

std::optional<std::string> PathFromText(std::string_view text, CodePage page) {
    if (IsPlainAscii(text)) return std::nullopt;
    std::string path = DecodeToUtf8(text, page);
    // Text that `PathAsText` would not have written byte for byte is no converted name.
    if (PathAsText(path, page) != text) return std::nullopt;
    return path;
}

std::string FullPath(const std::string& path) {
    // Works on the text alone: "/a/link/../b" becomes "/a/b" even where "link" leads elsewhere.
    return (fs::path(CurrentDirectory()) / path).lexically_normal();
}

std::string ResolvedPath(const std::string& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::path(CurrentDirectory()) / path, error);
    return error ? FullPath(path) : resolved.native();
}

std::string CurrentDirectory() {
    std::error_code ignored;
    return fs::current_path(ignored);
}

bool ChangeCurrentDirectory(const std::string& directory) {
    return chdir(directory.c_str()) == 0;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    std::size_t n = 0;
    std::size_t p = 0;
    // Only the latest star ever needs to take more of the name.
    std::size_t afterStar = std::string_view::npos;
    std::size_t starTakesUpTo = 0;
    const auto nextCharacter = [name](std::size_t at) {
        // Skips UTF-8 continuation bytes, so "?" takes both bytes of "é" (C3 A9).
        for (++at; at < name.size() && (name[at] & 0xC0) == 0x80;) ++at;
        return at;
    };
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starTakesUpTo = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            n = nextCharacter(n);
            ++p;
        } else if (p < pattern.size() && ToAsciiLower(pattern[p]) == ToAsciiLower(name[n])) {
            ++n;
            ++p;
        } else if (afterStar != std::string_view::npos) {
            p = afterStar;
            // Starts again after the star, which takes one byte more: for "aab" and "*ab", the "b"
            // fails at the second "a", and the retry from there matches.
            n = ++starTakesUpTo;
        } else {
            return false;
        }
    }
    // With the name used up, only stars may remain: "a" matches "a**" but not "a?".
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

bool IsHtmlFileName(std::string_view path) {
    return path.size() > 4 && (EndsWithNoCase(path, ".html") || EndsWithNoCase(path, ".htm"));
}
