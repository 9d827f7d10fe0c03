// Reading files, and the one function through which every file is written.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class FileError {
    NotFound,        // the file, or a folder on its path, does not exist
    CannotOpen,      // it exists or could exist, but may not be read, written or created
    Transfer,        // reading or writing broke off
    ForeignLink,     // the name is a link that another user may have planted; nothing was written
    FolderReplaced,  // the name leads into another folder than the one it must; nothing was written
    Held,            // another program held the file too long; nothing was written
    OthersFile,      // another user's file that no file of the user's could replace; as it was
};

// A folder as the file system tells it from every other, on whichever device.
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FolderId&, const FolderId&) = default;
};

// A name within a folder that is open, so that opening it looks up that name alone.
struct NameInFolder {
    int folder;  // a descriptor of the folder
    const char* name;
};

// An open regular file. Folders, devices and pipes are refused, so a read never blocks for good.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    explicit InputFile(NameInFolder file);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Why opening or the last read failed.
    std::optional<FileError> Error() const { return error_; }
    std::uint64_t Size() const { return size_; }
    // Fills `buffer` unless the file ends first, and returns the count read.
    std::size_t Read(std::span<char> buffer);
    void Rewind();

private:
    int descriptor_ = -1;
    std::uint64_t size_ = 0;  // when it was opened
    std::uint64_t position_ = 0;
    std::optional<FileError> error_;
};

struct FileContent {
    std::string bytes;
    bool whole = true;  // false: the file goes on beyond the limit that was asked for
    std::optional<FileError> error;
};

FileContent ReadFile(const std::string& path, std::size_t limit);

// What `errno` says of a failed open.
FileError LastOpenError();

struct ReplaceOptions {
    // The file, which belongs with that one, gets no permission that it lacks.
    std::string accessOf;
    // The folder that the file must be in, which the document was read from or last saved into.
    // A name that leads elsewhere now, where another may have put a folder of theirs, is
    // `FileError::FolderReplaced`.
    std::optional<FolderId> inFolder;
    // Given the folder that the file was written into.
    FolderId* writtenInto = nullptr;
    // A file of another user's than the user and the owner of `accessOf` is never written: a new
    // file of the user's takes its place, or, where none may, it stays as it was
    // (`FileError::OthersFile`).
    bool ownFileOnly = false;
};

// Gives the file the content `pieces`, or leaves it as it was. Its permissions, its access list
// and other extended attributes, its owner, a symbolic link to it and its other hard links survive;
// a new file in its place gets nothing that the old one lacked, such as a folder's default access
// list. A file that the user may not write is not replaced. A link is followed only where the user
// could have meant it: see `FindWriteTarget`.
//
// Where a new file cannot take the old one's place (other hard links, a folder that may not be
// written, an owner that cannot be given), the old file is overwritten in place. Before its first
// byte changes, a complete copy of its old bytes is on the disk as "NAME.varno-old" beside it or,
// when that cannot be written, as "NAME.NUMBER.varno-old" in the folder of `SetKeptCopyFolder`;
// the copy goes once the new bytes are on the disk. A save that was cut off leaves the old bytes
// there, and no later save touches them: one that must overwrite in place again keeps its copy as
// "NAME.varno-old-2" (up to "-9"), or in the other place. Saves of one file by several processes
// take turns; one that waits too long for another program is `FileError::Held`.
[[nodiscard]] std::optional<FileError> ReplaceFile(const std::string& path,
                                                   std::initializer_list<std::string_view> pieces,
                                                   const ReplaceOptions& options = {});

[[nodiscard]] inline std::optional<FileError> ReplaceFile(const std::string& path,
                                                          std::string_view content) {
    return ReplaceFile(path, {content});
}

// The folder that a save of `path` would write into now; nothing where it would be refused.
std::optional<FolderId> WriteFolderOf(const std::string& path);

// The copies of old bytes that saves of `path` were cut off from; each whole, beside a file that
// may be torn.
std::vector<std::string> FindKeptCopies(const std::string& path);

// Where the old bytes of a file wait while it is overwritten, when its own folder may not be
// written. Without it such a file is not replaced.
void SetKeptCopyFolder(std::string folder);

bool FileExists(const std::string& path);
// A name without "/" is also looked for along PATH, as starting the program would.
bool ProgramExists(const std::string& command);
bool IsDirectory(const std::string& path);
bool CanReadAndWrite(const std::string& path);
// Removes the name, walked as a write is (`FindWriteTarget`), so that a link or a folder that
// another user put on the way removes nothing of the user's elsewhere; a link at the end goes
// itself. With `inFolder`, only where the name still leads into that folder.
bool RemoveFile(const std::string& path, std::optional<FolderId> inFolder = std::nullopt);
