/*
 * Turns a typed file pattern into directories and wildcards, then hands each matching file to a
 * visitor. ResolveFindPattern makes the pattern absolute, SplitFilePatterns cuts it up, and
 * WalkFiles visits the named directories before anything below them. A callback that returns false
 * ends the whole walk.
 */
#include "text/model/file_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "base/paths.h"
#include "text/model/word_matcher.h"

namespace {

constexpr std::size_t kMaxFilePatterns = 10;

enum class EntryKind { File, Folder, Other };

// A link counts as what it leads to, but a link to a folder is not followed.
EntryKind KindOf(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG) return EntryKind::File;
    if (entry.d_type == DT_DIR) return EntryKind::Folder;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return EntryKind::Other;
    struct stat status {};
    // This first look does not follow links, so a link to a folder is not taken for a folder. The
    // second look does follow them: a link to a regular file becomes File, while one to a folder,
    // or to nothing, ends as Other.
    if (fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
    if (S_ISDIR(status.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(status.st_mode) && fstatat(folder, entry.d_name, &status, 0) != 0)
        return EntryKind::Other;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

// A folder that cannot be read is empty. It stays open, so that its files are opened by name alone.
struct Listing {
    std::unique_ptr<DIR, int (*)(DIR*)> folder{nullptr, closedir};
    std::vector<std::string> files;
    std::vector<std::string> folders;

    explicit Listing(const std::string& directory) : folder(opendir(directory.c_str()), closedir) {
        if (folder == nullptr) return;
        while (const dirent* entry = readdir(folder.get())) {
            const std::string_view name = entry->d_name;
            // Without this the walk would enter the same folder, or its parent, again and again.
            if (name == "." || name == "..") continue;
            const EntryKind kind = KindOf(dirfd(folder.get()), *entry);
            if (kind == EntryKind::File) files.emplace_back(name);
            if (kind == EntryKind::Folder) folders.emplace_back(name);
        }
        // readdir promises no order. Sorting by bytes makes the walk repeatable, with "B" before
        // "a".
        std::ranges::sort(files);
        std::ranges::sort(folders);
    }
};

// Expects `directory` to end in "/". The descriptor given to onFile belongs to `listing` and is
// open only while that lives; `path` is overwritten for the next file.
bool VisitFiles(const std::string& directory, const Listing& listing, std::string_view wildcard,
                const FileVisitor& visitor) {
    std::string path;
    return std::ranges::all_of(listing.files, [&](const std::string& name) {
        if (!MatchesWildcard(name, wildcard)) return true;
        path.assign(directory).append(name);
        return visitor.onFile(path, {dirfd(listing.folder.get()), name.c_str()});
    });
}

// Each path in `list` ends in "/" and a NUL.
void CollectSubdirectories(const std::string& directory, const Listing& listing,
                           std::string& list) {
    for (const std::string& name : listing.folders) list += directory + name + '/' + '\0';
}

// Serves every pattern that names `top`.
bool VisitSubdirectories(const std::string& top, const std::vector<FilePattern>& patterns,
                         const FileVisitor& visitor) {
    std::string list;
    // Only a starting size: the list still grows when more folders turn up.
    list.reserve(visitor.folderListBytes);
    CollectSubdirectories(top, Listing(top), list);
    // The list is a queue that grows while it is read, so folders come level by level: "/a/x/",
    // "/a/y/", then "/a/x/k/". With only "/a/x/" in it, the NUL is at 5 and next becomes 6, the
    // list's size, which ends the loop unless folders were added.
    for (std::size_t next = 0; next < list.size(); next = list.find('\0', next) + 1) {
        if (!visitor.onSubdirectory()) return false;
        // A copy, because appending to `list` below may move its bytes.
        const std::string directory = &list[next];
        // One listing serves all the patterns, so the folder is read once; a file that two of them
        // match is visited twice.
        const Listing listing(directory);
        for (const FilePattern& each : patterns) {
            if (each.directory == top && !VisitFiles(directory, listing, each.wildcard, visitor)) {
                return false;
            }
        }
        CollectSubdirectories(directory, listing, list);
    }
    return true;
}

// The final "/" stays outside the quotes, so that they cannot pair with one that follows.
std::string QuoteDirectory(std::string_view directory) {
    if (directory.ends_with('/')) directory.remove_suffix(1);
    std::string text;
    // Quotes are doubled whether or not the result is quoted. "/a b/" becomes "/a b" in quotes
    // followed by a slash, and "/" alone comes back as "/".
    for (const char c : directory) text.append(c == '"' ? 2 : 1, c);
    return directory.find(' ') == directory.npos ? text + '/' : '"' + text + "\"/";
}

}  // namespace

bool IsAbsolutePattern(std::string_view pattern) {
    return IsAbsolutePath(pattern.substr(pattern.starts_with('"') ? 1 : 0));
}

std::optional<std::string> ResolveFindPattern(std::string_view pattern,
                                              std::string_view directory) {
    std::string resolved(pattern);
    if (!IsAbsolutePattern(pattern)) resolved.insert(0, QuoteDirectory(directory));
    // Fails when `directory` was not absolute itself, or when the whole text, added quotes
    // included, exceeds kMaxPath.
    if (resolved.size() > kMaxPath || !IsAbsolutePattern(resolved)) return std::nullopt;
    return resolved;
}

std::vector<FilePattern> SplitFilePatterns(std::string_view pattern) {
    std::vector<FilePattern> patterns;
    for (std::string& path : SplitSearchWords(pattern, kMaxFilePatterns)) {
        if (!patterns.empty() && !IsAbsolutePath(path)) path.insert(0, patterns.front().directory);
        // Without a slash, rfind gives npos and adding 1 wraps to 0, which leaves the directory
        // empty and the whole path as wildcard.
        const std::size_t nameStart = path.rfind('/') + 1;
        patterns.push_back({path.substr(0, nameStart), path.substr(nameStart)});
    }
    return patterns;
}

void WalkFiles(const std::vector<FilePattern>& patterns, bool subdirectories,
               const FileVisitor& visitor) {
    for (const FilePattern& each : patterns) {
        if (!VisitFiles(each.directory, Listing(each.directory), each.wildcard, visitor)) return;
    }
    if (!subdirectories) return;
    for (auto each = patterns.begin(); each != patterns.end(); ++each) {
        // find returns the first pattern with this directory, so a directory named by several is
        // descended once, and VisitSubdirectories applies all their wildcards there.
        const bool isFirst =
            std::ranges::find(patterns, each->directory, &FilePattern::directory) == each;
        if (isFirst && !VisitSubdirectories(each->directory, patterns, visitor)) return;
    }
}
