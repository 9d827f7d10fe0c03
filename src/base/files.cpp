#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

FileError LastOpenError() {
    return errno == ENOENT || errno == ENOTDIR ? FileError::NotFound : FileError::CannotOpen;
}

InputFile::InputFile(const std::string& path) : InputFile(NameInFolder{AT_FDCWD, path.c_str()}) {}

InputFile::InputFile(NameInFolder file)
    : descriptor_(openat(file.folder, file.name, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ < 0) {
        error_ = LastOpenError();
    } else if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        error_ = FileError::CannotOpen;
    } else {
        size_ = static_cast<std::uint64_t>(status.st_size);
    }
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::size_t InputFile::Read(std::span<char> buffer) {
    std::size_t filled = 0;
    while (!error_ && filled < buffer.size()) {
        const ssize_t count = read(descriptor_, buffer.data() + filled, buffer.size() - filled);
        if (count == 0) break;
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
            position_ += static_cast<std::uint64_t>(count);
            // A regular file gives less than was asked for only at its end, so no read of nothing
            // has to show it.
            if (filled < buffer.size() && position_ >= size_) break;
        } else if (errno != EINTR) {
            error_ = FileError::Transfer;
        }
    }
    return filled;
}

void InputFile::Rewind() {
    if (!error_ && lseek(descriptor_, 0, SEEK_SET) != 0) error_ = FileError::Transfer;
    position_ = 0;
}

FileContent ReadFile(const std::string& path, std::size_t limit) {
    InputFile file(path);
    FileContent content;
    content.bytes.resize(std::min<std::uint64_t>(file.Size(), limit));
    content.bytes.resize(file.Read(content.bytes));
    content.whole = file.Size() <= limit;
    content.error = file.Error();
    return content;
}

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool ProgramExists(const std::string& command) {
    if (FileExists(command)) return true;
    const char* search = std::getenv("PATH");
    if (command.empty() || command.find('/') != std::string::npos || search == nullptr)
        return false;
    for (std::string_view folders = search; !folders.empty();) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, end));
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + '/' + command;
        if (!IsDirectory(candidate) && access(candidate.c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool CanReadAndWrite(const std::string& path) {
    return access(path.c_str(), R_OK | W_OK) == 0;
}
