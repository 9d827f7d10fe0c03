/*
 * Rewrites 16-bit operation records as a current recording. Each record is read as kind, id and
 * counted data; a command's id is mapped first, then its data is widened by the layout found for
 * that kind and new id, and the result is appended. A failure in one record discards the whole
 * conversion.
 */
#include "custom/model/old_records.h"

#include <array>

#include "base/byte_io.h"
#include "base/command_ids.h"
#include "base/log_font.h"

namespace {

constexpr int kOldPrintPreview = 57608;
constexpr int kOldReadOnly = 59146;

// The commands whose old ids ran from 100 up.
constexpr int kFirstRenumbered = 100;
// The position is the old id less 100, so 100 is `Jump`, 105 `InvertCase` and 117 `InsertString`.
// Entries must not be reordered or inserted.
constexpr std::array kRenumberedCommands = {
    Cmd::Jump,        Cmd::CurrentTag, Cmd::NextTag,     Cmd::PreviousTag, Cmd::TagWindow,
    Cmd::InvertCase,  Cmd::UpperCase,  Cmd::LowerCase,   Cmd::Capitalize,  Cmd::ToFullWidth,
    Cmd::ToHalfWidth, Cmd::ToKatakana, Cmd::ToHiragana,  Cmd::SplitLines,  Cmd::JoinLines,
    Cmd::InsertDate,  Cmd::InsertTime, Cmd::InsertString};

Cmd MapOldCommandId(int id) {
    const int index = id - kFirstRenumbered;
    if (index >= 0 && index < std::ssize(kRenumberedCommands)) return kRenumberedCommands[index];
    if (id == kOldPrintPreview) return Cmd::PrintPreview;
    // An id that cannot be recorded becomes `ReadOnly` instead of failing the conversion. The old
    // read-only id is tested first, so it is never taken as a current id.
    return id != kOldReadOnly && IsRecordableCommand(id) ? Cmd{id} : Cmd::ReadOnly;
}

// The fields of a block: "i" an integer, "s" a text with its NUL, "n" a length and that text, "f" a
// font. A block may end where there is a "|".
struct BlockLayout {
    OperationKind kind;
    // The current command, as ids are mapped before the lookup; `None` stands for kinds that carry
    // no command.
    Cmd command;
    std::string_view fields;
};

constexpr BlockLayout kBlockLayouts[] = {
    {OperationKind::FindReplace, Cmd::None, "iiiiiiss|i|i"},
    {OperationKind::FrameCommand, Cmd::NewCabinet, "is"},
    {OperationKind::FrameCommand, Cmd::CabinetForm, "iiiiiiiiiii|i|i"},
    {OperationKind::FrameCommand, Cmd::CabinetColors, "iiiiiiiiii"},
    {OperationKind::FrameCommand, Cmd::Fonts, "f"},
    {OperationKind::FrameCommand, Cmd::FindInFiles, "iiss|i|i"},
    {OperationKind::FrameCommand, Cmd::CommonOptions, "ii|iiiiiiiiiiiiiiiiiiiiiiiin"},
    {OperationKind::FrameCommand, Cmd::PageLayout, "iiiiiiiiiiiiifss"},
    {OperationKind::FrameCommand, Cmd::FileOpen, "si"},
    {OperationKind::TextCommand, Cmd::InsertString, "in"},
};

std::optional<std::string> Widen(std::string_view data, std::string_view fields) {
    ByteReader reader(data);
    ByteWriter writer;
    for (const char field : fields) {
        // With bytes left, a "|" matches no branch below and the loop moves on. Without, the
        // widened block ends there too: an options block of 4 bytes becomes 8, which
        // `ReadOptionsBlock` accepts as its oldest form.
        if (field == '|' && reader.AtEnd()) break;
        if (field == 'i') {
            writer.I32(reader.I16());
        } else if (field == 's') {
            writer.CString(reader.CString());
        } else if (field == 'n') {
            // The text is taken by its stored length, then written with a 32-bit count and a
            // closing NUL.
            const std::string_view text = reader.Bytes(reader.U16());
            writer.Count(text.size()).CString(text);
        } else if (field == 'f') {
            WriteLogFont(writer, ReadLogFont(reader, IntWidth::Bits16));
        }
    }
    return reader.Ok() ? std::optional(writer.Take()) : std::nullopt;
}

std::optional<std::string> ConvertData(const OperationRecord& record) {
    const Cmd command = IsCommandKind(record.kind) ? Cmd{record.id} : Cmd::None;
    for (const BlockLayout& layout : kBlockLayouts) {
        if (layout.kind == record.kind && layout.command == command)
            return Widen(record.data, layout.fields);
    }
    // Data with no layout listed holds nothing to widen and is copied as it is.
    return std::string(record.data);
}

}  // namespace

std::optional<Recording> ConvertOldRecords(std::string_view bytes, int count) {
    Recording recording;
    ByteReader reader(bytes);
    while (!reader.AtEnd()) {
        // Braces evaluate from left to right, which guarantees that the kind is read before the
        // id.
        OperationRecord record{OperationKind{reader.U16()}, reader.U16()};
        record.data = reader.Bytes(reader.U16());
        if (IsCommandKind(record.kind)) record.id = static_cast<int>(MapOldCommandId(record.id));
        const std::optional<std::string> data = ConvertData(record);
        if (!reader.Ok() || !data || !recording.Append({record.kind, record.id, *data}))
            return std::nullopt;
    }
    // Catches a header whose count disagrees with the records; empty input passes only with a
    // count of 0.
    return recording.Count() == count ? std::optional(recording) : std::nullopt;
}
