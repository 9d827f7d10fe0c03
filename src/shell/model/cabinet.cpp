/*
 * Moves the current cabinet between memory and its file. `Load` fills both `live` and `saved`,
 * while `Save` writes only `saved`, so an edit to `live` reaches the file after `Commit` and not
 * before. `unreadPath_` ties the two directions together: a failed `Load` sets it, automatic saves
 * then pass over that path, and a successful write clears it.
 */
#include "shell/model/cabinet.h"

#include "base/files.h"
#include "base/paths.h"
#include "res/strings.h"
#include "res/strings_cabinet.h"
#include "shell/model/settings.h"

CCabinet g_cabinet;

namespace {

std::optional<FileError> WriteCabinet(const std::string& path, std::string_view bytes) {
    // `ParseCabinet` refuses anything larger, so such a file could not be read again.
    return bytes.size() > kMaxCabinetSize ? FileError::Transfer : ReplaceFile(path, bytes);
}

}  // namespace

CabinetReading ReadCabinet(const std::string& path) {
    if (path.empty()) return {.failure = Str::FailedToReadCabinet};
    // The one byte beyond the limit lets `ParseCabinet` notice a file that is too long.
    const FileContent content = ReadFile(path, kMaxCabinetSize + 1);
    if (content.error == FileError::NotFound) return {};
    if (content.error) return {.failure = Str::FailedToReadCabinet};
    CabinetReading reading{ParseCabinet(content.bytes)};
    if (!reading.file) reading.failure = Str::InvalidCabinet;
    return reading;
}

void CCabinet::ResetSettings(DocumentType type) {
    live = saved = DefaultCabinetSettings(type);
}

CabinetReading CCabinet::Load() {
    CabinetReading reading = ReadCabinet(g_cabinetPath);
    // A file that does not exist is no failure, so an automatic save may create it.
    unreadPath_ = reading.failure ? g_cabinetPath : std::string();
    if (!reading.file) return reading;
    const CabinetSettings& stored = reading.file->settings;
    if (reading.file->oldLayout) {
        // The old layout stores no other settings. The rest of `stored` is only defaults, which
        // must not replace the current values.
        live.form = saved.form = stored.form;
        live.keywords = saved.keywords = stored.keywords;
    } else {
        live = saved = stored;
    }
    filterIndex = 0;
    return reading;
}

std::optional<Message> CCabinet::Save(std::span<const CabinetDocument> documents,
                                      CabinetSaving saving) {
    if (g_cabinetPath.empty()) return Str::FailedToWriteCabinet;
    // Passing over the file counts as success, so no message appears.
    if (saving == CabinetSaving::Automatic && g_cabinetPath == unreadPath_) return std::nullopt;
    if (const auto error = WriteCabinet(g_cabinetPath, FormatCabinet(saved, documents))) {
        return error == FileError::ForeignLink ? Str::LinkNotFollowed : Str::FailedToWriteCabinet;
    }
    unreadPath_.clear();
    return std::nullopt;
}

std::optional<Message> CCabinet::Create(const std::string& path, NewCabinetKind kind,
                                        std::span<const CabinetDocument> documents) {
    const std::string fullPath = FullPath(path);
    if (path.empty() || fullPath.size() >= kMaxPath) return Str::InvalidPathName;

    const bool copy = kind == NewCabinetKind::CopyOfCurrent;
    // Not a document type for `CopyOfCurrent`, so it is used only where `copy` is false.
    const auto type = static_cast<DocumentType>(kind);
    const std::optional<FileError> error =
        WriteCabinet(fullPath, copy ? FormatCabinet(saved, documents)
                                    : FormatNewCabinet(DefaultCabinetSettings(type)));
    if (error == FileError::NotFound) return Str::InvalidPathName;
    if (error == FileError::ForeignLink) return Str::LinkNotFollowed;
    if (error == FileError::CannotOpen) return Str::FailedToCreateCabinet;
    if (error) return Str::FailedToWriteCabinet;

    g_cabinetPath = fullPath;
    unreadPath_.clear();
    filterIndex = 0;
    if (!copy) ResetSettings(type);
    return std::nullopt;
}

std::string CCabinet::GetFilterString(DocumentType type) const {
    std::string text;
    // A filter with no name and the pattern "*.c" gives "*.c|*.c|".
    for (const FileFilter& filter : live.filters.at(static_cast<std::size_t>(type))) {
        // An empty name would end the list.
        text += (filter.name.empty() ? filter.pattern : filter.name) + '|' + filter.pattern + '|';
    }
    return text + '|';
}
