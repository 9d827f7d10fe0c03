/*
 * Keeps the table that maps key strokes to commands and operation files. It starts with the
 * built-in keys, and `Load` replaces them as a whole when the key file is valid in one of its two
 * layouts. `Save` writes the current layout, so an old file is converted when it is next saved.
 * Lookups go through the entries in order, and `KeyTarget::Matches` decides whether two targets
 * are the same.
 */
#include "shell/model/key_assign_table.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/byte_io.h"
#include "base/code_page.h"
#include "base/files.h"
#include "res/strings.h"
#include "res/strings_shell.h"
#include "shell/model/program_paths.h"

namespace {

struct BuiltInKey {
    KeyModifiers modifiers;
    KeyCode key;
    Cmd id;
    KeyKind kind = KeyKind::MenuCommand;
};

using enum KeyModifiers;

// A row without a kind is a menu command. The kind matters as much as the id, because a lookup
// with the wrong kind finds nothing.
constexpr BuiltInKey kBuiltInKeys[] = {
    {Ctrl, 'C', Cmd::Copy},
    {CtrlShift, 'C', Cmd::AddCopy},
    {Ctrl, 'F', Cmd::FindWhat, KeyKind::OtherCommand},
    {Ctrl, 'G', Cmd::FindInFiles},
    {Ctrl, 'N', Cmd::FindNext, KeyKind::OtherCommand},
    {Ctrl, 'O', Cmd::FileOpen},
    {Ctrl, 'P', Cmd::FindPrevious, KeyKind::OtherCommand},
    {Ctrl, 'R', Cmd::Redo},
    {Ctrl, 'S', Cmd::FileSave},
    {Ctrl, 'V', Cmd::Paste},
    {Shift, kKeyDelete, Cmd::Cut},
    {None, FunctionKey(2), Cmd::NextBookmark},
    {Ctrl, FunctionKey(2), Cmd::ToggleBookmark},
    {Shift, FunctionKey(2), Cmd::PreviousBookmark},
    {None, FunctionKey(3), Cmd::NextTextMark},
    {Ctrl, FunctionKey(3), Cmd::ToggleTextMark},
    {Shift, FunctionKey(3), Cmd::PreviousTextMark},
    {None, FunctionKey(5), Cmd::NextTag},
    {Ctrl, FunctionKey(5), Cmd::CurrentTag},
    {Shift, FunctionKey(5), Cmd::PreviousTag},
    {CtrlShift, FunctionKey(5), Cmd::TagWindow},
    {None, FunctionKey(6), Cmd::NextWindowMark},
    {Ctrl, FunctionKey(6), Cmd::ToggleWindowMark},
    {Shift, FunctionKey(6), Cmd::PreviousWindowMark},
    {None, FunctionKey(7), Cmd::MoveRight},
    {Ctrl, FunctionKey(7), Cmd::MoveCenter},
    {Ctrl, kKeyInsert, Cmd::Copy},
    {Shift, kKeyInsert, Cmd::Paste},
    {Ctrl, 'X', Cmd::Cut},
    {CtrlShift, 'X', Cmd::AddCut},
    {Ctrl, 'Z', Cmd::Undo},
};

// The key file: its size, the count and the version, then the entries.
struct FileLayout {
    // The width of the size, the count, the version and the kind of each entry; the other fields
    // are equally wide in both layouts.
    IntWidth width;
    int version;
    std::size_t gapAfterKey;
    std::size_t nameSize;
};

// An entry takes 1 + 3 + 4 + 1 + 1 + 2 + 264 = 276 bytes here, and 1 + 1 + 2 + 1 + 1 + 2 + 10 = 18
// in the old layout.
constexpr FileLayout kCurrentLayout{IntWidth::Bits32, 200, 3, 264};
constexpr FileLayout kOldLayout{IntWidth::Bits16, 1540, 1, 10};
// A longer file is read in part, and then fails when its stored size is compared with the bytes at
// hand.
constexpr std::size_t kReadLimit = 30720;

// Reads the fields in the order in which `WriteEntry` writes them. A bad value fails the reader,
// so the returned entry counts only while the reader is still good.
KeyAssignEntry ReadEntry(ByteReader& reader, const FileLayout& layout) {
    KeyAssignEntry entry;
    entry.stroke.key = reader.U8();
    reader.Skip(layout.gapAfterKey);
    entry.target.kind = KeyKind{reader.Int(layout.width)};
    entry.stroke.modifiers = KeyModifiers{reader.U8()};
    reader.Skip(1);
    entry.target.id = Cmd{reader.U16()};
    // An old name may fill its field.
    const std::string_view name = reader.Bytes(layout.nameSize);
    // Without a zero byte `find` gives npos, and the whole field is the name.
    entry.target.name = name.substr(0, name.find('\0'));
    // The enums are made from raw numbers, so their ranges are checked before the entry is used.
    reader.Require(entry.stroke.modifiers <= CtrlShift &&
                   entry.target.kind >= KeyKind::MenuCommand &&
                   entry.target.kind <= KeyKind::OtherCommand);
    return entry;
}

void WriteEntry(ByteWriter& writer, const KeyAssignEntry& entry) {
    writer.U8(entry.stroke.key).Zeros(kCurrentLayout.gapAfterKey);
    writer.I32(static_cast<int>(entry.target.kind));
    writer.U8(static_cast<std::uint8_t>(entry.stroke.modifiers)).Zeros(1);
    // Ids are stored in 16 bits; a command with a higher number would not survive saving and
    // loading.
    writer.U16(static_cast<std::uint16_t>(entry.target.id));
    writer.FixedString(entry.target.name, kCurrentLayout.nameSize);
}

// Succeeds only if the whole file fits `layout`, with nothing left over. The entries are gathered
// in a list of their own, so a failure halfway does not touch the table.
std::optional<std::vector<KeyAssignEntry>> ParseKeyFile(std::string_view bytes,
                                                        const FileLayout& layout) {
    ByteReader reader(bytes);
    reader.Require(reader.Int(layout.width) == std::ssize(bytes));
    // A negative count turns into a huge one here and fails the limit below.
    const auto count = static_cast<std::size_t>(reader.Int(layout.width));
    reader.Require(count <= CKeyAssignTable::kMaxEntries);
    reader.Require(reader.Int(layout.width) == layout.version);
    // The loop also stops once the reader has failed, so a rejected count or version reads no
    // entries.
    std::vector<KeyAssignEntry> entries;
    while (entries.size() < count && reader.Ok()) entries.push_back(ReadEntry(reader, layout));
    if (!reader.Ok() || !reader.AtEnd()) return std::nullopt;
    return entries;
}

}  // namespace

CKeyAssignTable g_keyAssignTable;

bool KeyTarget::Matches(const KeyTarget& other) const {
    if (kind != other.kind) return false;
    // An operation is known by its file name, ignoring case, and its id plays no part. For the
    // other kinds the name is ignored.
    return kind == KeyKind::Operation ? EqualsNoCase(name, other.name) : id == other.id;
}

CKeyAssignTable::CKeyAssignTable() {
    for (const auto& [modifiers, key, id, kind] : kBuiltInKeys) {
        entries_.push_back({{key, modifiers}, {kind, id}});
    }
}

// `Add` keeps strokes unique, but a loaded file is not checked for repeats; the first entry then
// wins. The pointer is into the table and must not be kept across a change to it.
const KeyTarget* CKeyAssignTable::FindTarget(KeyStroke stroke) const {
    const auto entry = std::ranges::find(entries_, stroke, &KeyAssignEntry::stroke);
    return entry != entries_.end() ? &entry->target : nullptr;
}

std::vector<KeyStroke> CKeyAssignTable::KeysOf(const KeyTarget& target) const {
    std::vector<KeyStroke> keys;
    for (const KeyAssignEntry& entry : entries_) {
        if (entry.target.Matches(target)) keys.push_back(entry.stroke);
    }
    return keys;
}

// Looks at menu commands only: Find Next has a built-in key as another kind of command, and gets
// nothing here. The lowest modifier value wins, and the key code settles a tie, so Copy with
// Ctrl+C and Ctrl+Insert gives Ctrl+C.
std::optional<KeyStroke> CKeyAssignTable::GetPreferredKey(Cmd id) const {
    const std::vector<KeyStroke> keys = KeysOf(KeyTarget::MenuCommand(id));
    if (keys.empty()) return std::nullopt;
    // The higher code wins, which puts a letter before Insert and Delete.
    return std::ranges::min(keys, {}, [](KeyStroke s) { return std::pair(s.modifiers, -s.key); });
}

// A full table is reported first, even if the stroke is also taken. A stroke in use is never
// reassigned; its entry has to be deleted before. Neither this nor `Delete` writes the key file,
// so the caller has to save.
std::optional<Message> CKeyAssignTable::Add(KeyStroke stroke, const KeyTarget& target) {
    if (entries_.size() >= kMaxEntries) return Str::TooManyKeyAssignments;
    if (FindTarget(stroke) != nullptr) return Str::KeyAlreadyAssigned;
    entries_.push_back({stroke, target});
    return std::nullopt;
}

// Both the stroke and the target must match; otherwise nothing changes.
void CKeyAssignTable::Delete(KeyStroke stroke, const KeyTarget& target) {
    const auto found = std::ranges::find_if(entries_, [&](const KeyAssignEntry& entry) {
        return entry.stroke == stroke && entry.target.Matches(target);
    });
    if (found != entries_.end()) entries_.erase(found);
}

// Treats the named operation as the one missing file, so its keys are removed and those of other
// operations stay.
std::optional<Message> CKeyAssignTable::DeleteOperationKeys(const std::string& name) {
    return PurgeMissingOperations(
        [&name](const std::string& assigned) { return !EqualsNoCase(assigned, name); });
}

std::optional<Message> CKeyAssignTable::PurgeMissingOperations(
    const std::function<bool(const std::string& name)>& fileExists) {
    // `fileExists` is asked about operations only, as the kind is tested first.
    const std::size_t removed = std::erase_if(entries_, [&](const KeyAssignEntry& entry) {
        return entry.target.kind == KeyKind::Operation && !fileExists(entry.target.name);
    });
    // The file is written only when something was removed. If that fails, the message is returned
    // but the entries are already gone from the table.
    return removed > 0 ? Save() : std::nullopt;
}

std::optional<Message> CKeyAssignTable::Load() {
    const FileContent content = ReadFile(g_keyFilePath, kReadLimit);
    // A file that cannot be read is no error: the table stays as it is, with the built-in keys at
    // start-up.
    if (content.error) return std::nullopt;
    // The stored size and version tell the layouts apart, so at most one of them accepts a file.
    for (const FileLayout& layout : {kCurrentLayout, kOldLayout}) {
        if (auto entries = ParseKeyFile(content.bytes, layout)) {
            entries_ = std::move(*entries);
            return std::nullopt;
        }
    }
    return Str::InvalidKeyFile;
}

std::optional<Message> CKeyAssignTable::Save() const {
    if (g_keyFilePath.empty()) return std::nullopt;
    ByteWriter writer;
    // The size goes first but is known last, so a zero holds its place. Two entries make 12 + 2 *
    // 276 = 564 bytes.
    writer.Count(0).Count(entries_.size()).I32(kCurrentLayout.version);
    for (const KeyAssignEntry& entry : entries_) WriteEntry(writer, entry);
    writer.PatchCount(0, writer.Size());
    if (const auto error = ReplaceFile(g_keyFilePath, writer.Data())) {
        return error == FileError::ForeignLink ? Str::LinkNotFollowed : Str::FailedToWriteKeyFile;
    }
    return std::nullopt;
}

// Lists menu commands, operations and other commands under a heading each. A command without a key
// still gets its line. The operations are those passed in, so one that has keys but is not in
// `operationNames` does not appear.
std::string CKeyAssignTable::FormatListing(std::span<const std::string> operationNames) const {
    const auto heading = [](const Phrase& title) {
        return "--- " + EncodeUtf8(title.Text()) + " ---\r\n";
    };
    std::string text = heading({"Menu", "メニュー"});
    for (const Cmd id : AssignableMenuCommands()) {
        text += ListingLine(GetCommandName(id), KeyTarget::MenuCommand(id));
    }
    text += heading({"Operation", "操作"});
    for (const std::string& name : operationNames) {
        text += ListingLine(name, KeyTarget::Operation(name));
    }
    text += heading({"Others", "その他"});
    for (const Cmd id : AssignableOtherCommands()) {
        text += ListingLine(GetCommandName(id), KeyTarget::OtherCommand(id));
    }
    return text;
}

std::string CKeyAssignTable::ListingLine(std::string_view name, const KeyTarget& target) const {
    constexpr std::size_t kNameColumns = 30;
    constexpr std::size_t kLastKeyColumn = 251;
    // The name is cut before it is padded, so that `resize` fills up with blanks and does not
    // split a character.
    std::string line(CutAtCharacter(EncodeUtf8(name), kNameColumns));
    line.resize(kNameColumns, ' ');
    for (const KeyStroke stroke : KeysOf(target)) {
        const std::string key = GetKeyText(stroke);
        // The first key that would pass the limit ends the line, and the keys after it are left
        // out even if a shorter one would fit. The two blanks after a key are not counted for that
        // key.
        if (line.size() + key.size() > kLastKeyColumn) break;
        line += key + "  ";
    }
    return line + "\r\n";
}
