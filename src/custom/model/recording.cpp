/*
 * Packs operations into one string of bytes and unpacks them again. Append writes a record at the
 * end, FromBytes takes over a finished string once it has proved well formed, and Records walks
 * the string to list what it holds. Both directions translate commands through one table, so that
 * the bytes hold a position in the table and the callers see a command id. Records relies on the
 * string holding whole records only, which Append and FromBytes ensure.
 */
#include "custom/model/recording.h"

#include <algorithm>
#include <array>

#include "base/byte_io.h"
#include "base/command_ids.h"

namespace {

// Kind, id and data size take four bytes each. A record with 5 bytes of data thus takes 17, and
// 5120 records without data fill the 61440 bytes exactly.
constexpr std::size_t kRecordHeaderSize = 12;

// A record holds its command's index in this table, so the order never changes.
constexpr std::array<Cmd, 65> g_recordableCommands = {Cmd::ChangeCabinet,
                                                      Cmd::NewCabinet,
                                                      Cmd::CabinetForm,
                                                      Cmd::CabinetColors,
                                                      Cmd::Fonts,
                                                      Cmd::FindInFiles,
                                                      Cmd::CommonOptions,
                                                      Cmd::FileOpen,
                                                      Cmd::FileNew,
                                                      Cmd::FileClose,
                                                      Cmd::FileSave,
                                                      Cmd::FileSaveAs,
                                                      Cmd::Copy,
                                                      Cmd::Paste,
                                                      Cmd::Cut,
                                                      Cmd::Undo,
                                                      Cmd::Redo,
                                                      Cmd::ClearAllBookmarks,
                                                      Cmd::NextBookmark,
                                                      Cmd::PreviousBookmark,
                                                      Cmd::ToggleBookmark,
                                                      Cmd::ClearAllTextMarks,
                                                      Cmd::NextTextMark,
                                                      Cmd::PreviousTextMark,
                                                      Cmd::ToggleTextMark,
                                                      Cmd::SpaceToTab,
                                                      Cmd::TabToSpace,
                                                      Cmd::MoveCenter,
                                                      Cmd::MoveRight,
                                                      Cmd::SelectAll,
                                                      Cmd::AddCopy,
                                                      Cmd::AddCut,
                                                      Cmd::PrintPreview,
                                                      Cmd::Print,
                                                      Cmd::ReadOnly,
                                                      Cmd::PageLayout,
                                                      Cmd::Jump,
                                                      Cmd::CurrentTag,
                                                      Cmd::NextTag,
                                                      Cmd::PreviousTag,
                                                      Cmd::TagWindow,
                                                      Cmd::InvertCase,
                                                      Cmd::UpperCase,
                                                      Cmd::LowerCase,
                                                      Cmd::Capitalize,
                                                      Cmd::ToFullWidth,
                                                      Cmd::ToHalfWidth,
                                                      Cmd::ToKatakana,
                                                      Cmd::ToHiragana,
                                                      Cmd::SplitLines,
                                                      Cmd::JoinLines,
                                                      Cmd::InsertDate,
                                                      Cmd::InsertTime,
                                                      Cmd::InsertString,
                                                      Cmd::Indent,
                                                      Cmd::Unindent,
                                                      Cmd::ExtractLines,
                                                      Cmd::AnsiToDos,
                                                      Cmd::DosToAnsi,
                                                      Cmd::FreeConversion,
                                                      Cmd::MoveLeft,
                                                      Cmd::MatchBracket,
                                                      Cmd::CloseAll,
                                                      Cmd::SaveAll,
                                                      Cmd::FileList};

// One past the end for a command that is not in the table.
std::size_t IndexOfCommand(int id) {
    // The distance from the start is the index: Copy gives 12 and FileList 64. A command that is
    // absent gives 65, the size of the table.
    return std::ranges::find(g_recordableCommands, Cmd{id}) - g_recordableCommands.begin();
}

// The data of the result is a view into the bytes that the reader walks, so a record must not
// outlive them. A short read shows only in the reader's Ok, which the caller has to test where the
// bytes are not yet known to be whole.
OperationRecord ReadRecord(ByteReader& reader) {
    // Braces fix the order of the two reads from left to right, so the kind is taken before the
    // id. As arguments of a function call they could run in either order.
    OperationRecord record{OperationKind{reader.I32()}, reader.I32()};
    record.data = reader.Bytes(reader.U32());
    if (IsCommandKind(record.kind)) {
        // Index 12 becomes Copy, while -1 or 65 lies outside the table and becomes ReadOnly. The
        // test must come before the lookup, because the number may come from a file.
        const bool known = record.id >= 0 && record.id < std::ssize(g_recordableCommands);
        record.id = static_cast<int>(known ? g_recordableCommands[record.id] : Cmd::ReadOnly);
    }
    return record;
}

}  // namespace

std::optional<Recording> Recording::FromBytes(std::string_view bytes, int count) {
    if (bytes.size() > kMaxBytes) return std::nullopt;
    Recording recording;
    ByteReader reader(bytes);
    // A trial run that only counts; the records themselves are dropped. A record cut short is
    // counted too, but then Ok is false and the result is nothing. Empty bytes skip the loop and
    // pass only with a `count` of 0.
    for (; reader.Ok() && !reader.AtEnd(); ++recording.count_) ReadRecord(reader);
    if (!reader.Ok() || recording.count_ != count) return std::nullopt;
    // The recording gets its own copy, so the caller's bytes may go away afterwards.
    recording.bytes_ = bytes;
    return recording;
}

std::vector<OperationRecord> Recording::Records() const {
    std::vector<OperationRecord> records;
    // No test of Ok is needed here, since the string holds whole records. The reader views
    // `bytes_` itself, so the records become invalid when this recording is changed or destroyed.
    for (ByteReader reader(bytes_); !reader.AtEnd();) records.push_back(ReadRecord(reader));
    return records;
}

bool Recording::Append(const OperationRecord& record) {
    // The limit itself is allowed: with 61420 bytes stored, a record with 8 bytes of data still
    // fits, and one with 9 does not.
    if (bytes_.size() + kRecordHeaderSize + record.data.size() > kMaxBytes) return false;
    ByteWriter writer;
    writer.I32(static_cast<int>(record.kind));
    // A command that is not in the table is stored as 65 and so reads back as ReadOnly. Callers
    // can ask IsRecordableCommand beforehand. Ids of the other kinds are stored unchanged.
    if (IsCommandKind(record.kind))
        writer.Count(IndexOfCommand(record.id));
    else
        writer.I32(record.id);
    // The record is built apart and added in one piece, with `count_` raised beside it, so that
    // both stay in step.
    bytes_ += writer.Count(record.data.size()).Bytes(record.data).Data();
    ++count_;
    return true;
}

bool IsRecordableCommand(int id) {
    return IndexOfCommand(id) < g_recordableCommands.size();
}
