/*
 * Keeps recordings as files in the program's own folder, each a header with a comment followed by
 * the records. Loading accepts a 32-bit and a 16-bit header and sends the records to the matching
 * reader, while writing produces the 32-bit form alone. Names are matched without regard to case,
 * so saving, checking and finding agree on which file a name means.
 */
#include "custom/model/operation_files.h"

#include <algorithm>
#include <filesystem>

#include "base/ascii.h"
#include "base/byte_io.h"
#include "base/files.h"
#include "base/paths.h"
#include "custom/model/old_records.h"
#include "res/strings.h"
#include "res/strings_custom.h"
#include "shell/model/program_paths.h"

namespace {

constexpr std::string_view kExtension = ".mac";
constexpr int kVersion = 200;
constexpr int kOldVersion = 1540;
// Four 32-bit integers: header size, data size, record count and version. The comment and its NUL
// follow.
constexpr std::size_t kFixedHeaderSize = 16;
constexpr std::size_t kMaxHeaderSize = kFixedHeaderSize + kMaxMacroComment + 1;

struct MacroHeader {
    IntWidth width;
    std::size_t size = 0;
    std::size_t dataBytes = 0;
    int count = 0;
    std::string comment;
};

std::optional<MacroHeader> ReadMacroHeader(std::string_view bytes) {
    // Both widths are tried from the first byte, and one is accepted only if its version matches
    // and the comment's NUL ends exactly at the stated size. With the comment "abc" that is 16 + 3
    // + 1 = 20 bytes, or 8 + 3 + 1 = 12 in the old form.
    for (const IntWidth width : {IntWidth::Bits32, IntWidth::Bits16}) {
        const bool old = width == IntWidth::Bits16;
        ByteReader reader(bytes);
        MacroHeader header{width};
        header.size = old ? reader.U16() : reader.U32();
        header.dataBytes = old ? reader.U16() : reader.U32();
        header.count = reader.Int(width);
        reader.Require(reader.Int(width) == (old ? kOldVersion : kVersion));
        header.comment = reader.CString(kMaxMacroComment);
        if (reader.Ok() && reader.Position() == header.size) return header;
    }
    return std::nullopt;
}

bool HasExtension(std::string_view name) {
    // The name must be longer than the extension, so ".mac" by itself counts as a bare name.
    return name.size() > kExtension.size() && EndsWithNoCase(name, kExtension);
}

std::vector<std::string> MacroFileNames() {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entry(g_ownFilesDirectory, error);
    // The error code replaces exceptions: a folder that cannot be opened gives an empty list, and
    // a failure midway keeps the names found so far.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename();
        if (HasExtension(name)) names.push_back(std::move(name));
    }
    // Sorted by the name without its extension, so ".mac" plays no part in the order.
    std::ranges::sort(names, LessNoCase, MacroName);
    return names;
}

}  // namespace

std::string MacroName(std::string_view name) {
    if (HasExtension(name)) name.remove_suffix(kExtension.size());
    return std::string(name);
}

bool IsMacroFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("/*?") == std::string_view::npos &&
           g_programDataFilePath.size() + name.size() < kMaxPath;
}

// Gives an empty path for an unusable name or when there is no own folder. Otherwise an exact file
// wins, then one that differs in case, so that saving "Test" replaces an existing "test.mac"
// instead of adding a second file. The path returned need not exist yet.
std::string MakeMacroPath(std::string_view name) {
    if (g_ownFilesDirectory.empty() || !IsMacroFileName(name)) return {};
    std::string fileName(name);
    if (!HasExtension(name)) fileName += kExtension;
    const std::string path = JoinPath(g_ownFilesDirectory, fileName);
    if (FileExists(path)) return path;
    for (const std::string& existing : MacroFileNames())
        if (EqualsNoCase(existing, fileName)) return JoinPath(g_ownFilesDirectory, existing);
    return path;
}

bool MacroExists(std::string_view name) {
    return FileExists(MakeMacroPath(name));
}

MacroFileName CheckMacroFileName(std::string_view name) {
    // Tested first because `MacroExists` returns a plain bool, which cannot tell an unusable name
    // from a free one.
    if (!IsMacroFileName(name)) return MacroFileName::Invalid;
    return MacroExists(name) ? MacroFileName::Taken : MacroFileName::Free;
}

std::optional<Recording> LoadMacroFile(const std::string& path) {
    const FileContent file = ReadFile(path, kMaxHeaderSize + Recording::kMaxBytes);
    const std::optional<MacroHeader> header = ReadMacroHeader(file.bytes);
    if (file.error || !header) return std::nullopt;

    ByteReader reader(file.bytes);
    // The records start where the header says it ends, which `ReadMacroHeader` has matched against
    // the comment's end.
    reader.Skip(header->size);
    const std::string_view records = reader.Bytes(header->dataBytes);
    if (!reader.Ok()) return std::nullopt;
    return header->width == IntWidth::Bits16 ? ConvertOldRecords(records, header->count)
                                             : Recording::FromBytes(records, header->count);
}

std::optional<Message> WriteMacroFile(const std::string& path, const Recording& recording,
                                      std::string_view comment) {
    ByteWriter header;
    // The size must equal what `ReadMacroHeader` will count, so the comment may hold no NUL and at
    // most `kMaxMacroComment` bytes, or the file will not load again.
    header.Count(kFixedHeaderSize + comment.size() + 1).Count(recording.Bytes().size());
    header.I32(recording.Count()).I32(kVersion).CString(comment);
    const std::optional<FileError> error = ReplaceFile(path, {header.Data(), recording.Bytes()});
    if (!error) return std::nullopt;
    return error == FileError::ForeignLink ? Str::LinkNotFollowed : Str::FailedToWriteOperations;
}

std::vector<MacroListEntry> ListMacroFiles() {
    std::vector<MacroListEntry> list;
    for (const std::string& fileName : MacroFileNames()) {
        const std::string path = JoinPath(g_ownFilesDirectory, fileName);
        // Only the header is wanted, so the read is limited to its largest size and its error is
        // not looked at. A file whose header does not parse is left out and does not count towards
        // the limit below.
        if (const auto header = ReadMacroHeader(ReadFile(path, kMaxHeaderSize).bytes))
            list.push_back({MacroName(fileName), header->comment, path});
        if (list.size() == kMaxListedMacros) break;
    }
    return list;
}

// The result points into the caller's list and is valid only as long as that is. An exact match is
// preferred, and case is ignored only when there is none.
const MacroListEntry* FindMacro(std::span<const MacroListEntry> list, std::string_view name) {
    // Two files may differ in case alone.
    auto found = std::ranges::find(list, name, &MacroListEntry::name);
    if (found == list.end()) {
        found = std::ranges::find_if(
            list, [name](const MacroListEntry& entry) { return EqualsNoCase(entry.name, name); });
    }
    return found != list.end() ? &*found : nullptr;
}
