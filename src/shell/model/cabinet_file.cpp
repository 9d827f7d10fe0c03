/*
 * Translates a cabinet between its bytes and `CabinetFile`. The bytes hold a header, the document
 * records, the form block with the keywords, and then parts that may be absent. One set of
 * functions reads both the 32-bit and the 16-bit layout, told apart by the width they are given.
 * The reader remembers a failed read or check, so the code reads on and asks `Ok` in loops and at
 * the end of a stage. Writing knows only the current version. The field tables serve both
 * directions, so their order is part of the file format.
 */
#include "shell/model/cabinet_file.h"

#include <algorithm>

#include "base/byte_io.h"
#include "base/paths.h"

namespace {

constexpr std::uint32_t kVersion = 1;
constexpr int kVersionShift = 24;
// The count has the low 24 bits of the first word and the version the bits above: version 1 with 3
// documents is 0x01000003.
constexpr std::uint32_t kCountMask = (1U << kVersionShift) - 1;
constexpr std::size_t kFormOffsetPosition = 4;
// Eleven numbers of 4 bytes: this size itself, the flags, the show command and eight coordinates.
constexpr int kPlacementSize = 44;

// The flags of a document record.
constexpr int kReadOnlyBit = 1;
constexpr int kModeShift = 8;
constexpr int kHtmlShift = 16;

// The form block, in its stored order: these, the document type, the colours, the keyword count,
// word wrap and the font.
constexpr int CabinetForm::*kLeadingFields[] = {
    &CabinetForm::columns,      &CabinetForm::tabWidth,      &CabinetForm::numberTextLines,
    &CabinetForm::lineSpacing,  &CabinetForm::charSpacing,   &CabinetForm::showEnterMark,
    &CabinetForm::showTabMark,  &CabinetForm::freeCursor,    &CabinetForm::autoIndent,
    &CabinetForm::spacesForTab, &CabinetForm::saveBookmarks, &CabinetForm::saveTextMarks};

struct ColorField {
    ColorRef CabinetForm::*member;
    // Matters only for palette indices; from version 1 on, the file holds the colour itself.
    bool marked = false;  // it carries the mark of a colour that is set
};

constexpr ColorField kColorFields[] = {{&CabinetForm::bookmarkColor, true},
                                       {&CabinetForm::textMarkColor, true},
                                       {&CabinetForm::cKeywordColor},
                                       {&CabinetForm::cppKeywordColor},
                                       {&CabinetForm::keywordColor},
                                       {&CabinetForm::enterMarkColor},
                                       {&CabinetForm::tabMarkColor},
                                       {&CabinetForm::commentColor},
                                       {&CabinetForm::textColor},
                                       {&CabinetForm::backgroundColor},
                                       {&CabinetForm::tagBackgroundColor, true}};

constexpr int WindowPlacement::*kPlacementCoordinates[] = {
    &WindowPlacement::minimizedX, &WindowPlacement::minimizedY, &WindowPlacement::maximizedX,
    &WindowPlacement::maximizedY, &WindowPlacement::left,       &WindowPlacement::top,
    &WindowPlacement::right,      &WindowPlacement::bottom};

struct Header {
    std::uint32_t version = 0;  // 0: colours are palette indices
    std::size_t documentCount = 0;
    std::size_t formOffset = 0;

    bool IsValid() const { return version <= kVersion && documentCount <= kMaxCabinetDocuments; }
};

Header ReadHeader(ByteReader& reader, IntWidth width) {
    // Braces guarantee that the two reads happen from left to right. This header has no version,
    // and 0 makes its colours palette indices.
    if (width == IntWidth::Bits16) return {0, reader.U16(), reader.U16()};
    const std::uint32_t first = reader.U32();
    return {first >> kVersionShift, first & kCountMask, reader.U32()};
}

CabinetDocument ReadDocument(ByteReader& reader, IntWidth width) {
    CabinetDocument document;
    document.path = reader.CString();
    reader.Int(width);  // the placement's size
    document.placement.flags = static_cast<unsigned>(reader.Int(width));
    document.placement.show = ShowCommand{reader.Int(width)};
    for (const auto field : kPlacementCoordinates) document.placement.*field = reader.Int(width);
    document.active = reader.Int(width) != 0;
    const int flags = reader.Int(width);
    document.readOnly = (flags & kReadOnlyBit) != 0;
    // In the 16-bit layout only the read-only flag is used; mode and `html` keep their defaults.
    if (width == IntWidth::Bits32) {
        // Any other mode number leaves the default and does not make the file invalid.
        if (DocMode{flags >> kModeShift & 0xFF} == DocMode::Binary) document.mode = DocMode::Binary;
        document.html = (flags >> kHtmlShift & 0xFF) != 0;
    }
    for (int& value : document.position) value = reader.Int(width);
    return document;
}

void WriteDocument(ByteWriter& writer, const CabinetDocument& document) {
    const WindowPlacement& placement = document.placement;
    writer.CString(document.path).I32(kPlacementSize);
    writer.U32(placement.flags).I32(static_cast<int>(placement.show));
    for (const auto field : kPlacementCoordinates) writer.I32(placement.*field);
    writer.I32(document.active);
    // A read-only HTML document whose mode is 0 gives 0x10001.
    writer.I32((document.readOnly ? kReadOnlyBit : 0) |
               static_cast<int>(document.mode) << kModeShift | int{document.html} << kHtmlShift);
    for (const int value : document.position) writer.I32(value);
}

ColorRef ReadIndexedColor(ByteReader& reader, IntWidth width, const ColorField& field) {
    constexpr int kMarkBit = 0x8000;
    constexpr int kLastIndex = g_palette16.size();
    const int value = reader.Int(width);
    // A marked field needs the mark and may have index 0; an unmarked one starts at 1. So 0x8003
    // passes for the bookmark colour and 3 for the text colour, but not the other way round.
    reader.Require(field.marked ? (value & kMarkBit) != 0 && (value & (kMarkBit - 1)) <= kLastIndex
                                : Range{1, kLastIndex}.Contains(value));
    return GetTableColor(static_cast<std::uint16_t>(value));
}

void ReadFormAndKeywords(ByteReader& reader, IntWidth width, const Header& header,
                         CabinetSettings& settings) {
    CabinetForm& form = settings.form;
    for (const auto field : kLeadingFields) form.*field = reader.Int(width);
    form.documentType = DocumentType{reader.Int(width)};
    for (const ColorField& field : kColorFields) {
        form.*field.member =
            header.version == 0 ? ReadIndexedColor(reader, width, field) : reader.U32();
    }
    const int keywordCount = reader.Int(width);
    form.wordWrap = reader.Int(width);
    form.font = ReadLogFont(reader, width);

    reader.Require(kColumnsRange.Contains(form.columns) && form.tabWidth >= 1);
    reader.Require(Range{0, 1}.Contains(form.numberTextLines));
    reader.Require(form.documentType >= DocumentType::Normal &&
                   form.documentType <= DocumentType::Cpp);
    // The count stands in the form block and again here, and the two have to agree.
    reader.Require(reader.Int(width) == keywordCount);
    reader.Require(Range{0, kMaxKeywords}.Contains(keywordCount));
    for (int i = 0; i < keywordCount && reader.Ok(); ++i) {
        const std::string_view keyword = reader.CString();
        // A keyword that is too long is dropped, and the file stays valid.
        if (keyword.size() <= kMaxKeywordLength) settings.keywords.emplace_back(keyword);
    }
}

// Each part is taken only when it is whole, and damage ends the reading.
void ReadOptionalParts(ByteReader reader, CabinetSettings& settings) {
    // The argument is read before the call, so `Ok` covers that very read. After the first
    // failure, each later part keeps the value it had: a file that ends behind the filters still
    // gets its filters, and the colours and the file list stay at their defaults.
    const auto take = [&reader]<class Type>(Type& part, Type value) {
        if (reader.Ok()) part = std::move(value);
    };
    take(settings.columnOut, reader.I32());
    for (std::vector<FileFilter>& list : settings.filters) {
        std::vector<FileFilter> stored;
        // A count of 0 or less gives an empty list. Filters beyond `kMaxFilters` are read but not
        // kept, because the next part begins only after them.
        for (int count = reader.I32(); count > 0 && reader.Ok(); --count) {
            FileFilter filter{std::string(reader.CString()), std::string(reader.CString())};
            if (stored.size() < kMaxFilters) stored.push_back(std::move(filter));
        }
        take(list, std::move(stored));
    }
    take(settings.keywordWholeWord, reader.I32());
    take(settings.keywordMatchCase, reader.I32());
    take(settings.underlineColor, reader.U32());
    take(settings.htmlTagColor, reader.U32());

    std::vector<std::string> files;
    const std::size_t fileCount = reader.U32();
    // A count that is too high fails the reader, so the loop does not run and the list stays as it
    // was.
    reader.Require(fileCount <= kMaxListedFiles);
    while (files.size() < fileCount && reader.Ok()) files.emplace_back(reader.CString(kMaxPath));
    take(settings.fileList, std::move(files));
}

std::optional<CabinetFile> ParseLayout(std::string_view bytes, IntWidth width) {
    // Starting from the defaults gives a value to whatever the file lacks.
    CabinetFile file{DefaultCabinetSettings(DocumentType::Normal), {}, width == IntWidth::Bits16};
    ByteReader reader(bytes);
    const Header header = ReadHeader(reader, width);
    reader.Require(header.IsValid() && bytes.size() <= kMaxCabinetSize);
    while (file.documents.size() < header.documentCount && reader.Ok()) {
        file.documents.push_back(ReadDocument(reader, width));
    }
    // The records carry no total length. If they do not end exactly where the header puts the
    // form, the file is damaged or has the other layout.
    reader.Require(reader.Position() == header.formOffset);
    ReadFormAndKeywords(reader, width, header, file.settings);
    // The old layout ends with the keywords, so bytes left over rule it out. A 32-bit file may go
    // on, and damage in its optional parts does not reject it.
    if (!reader.Ok() || (file.oldLayout && !reader.AtEnd())) return std::nullopt;
    ReadOptionalParts(reader, file.settings);
    return file;
}

void WriteUpToFilters(ByteWriter& writer, const CabinetSettings& settings,
                      std::span<const CabinetDocument> documents) {
    // The count must stay below 1 << 24, or it would run into the version. The 0 holds the place
    // of the form's offset, which is known only after the records; without documents it becomes 8.
    writer.Count(kVersion << kVersionShift | documents.size()).Count(0);
    for (const CabinetDocument& document : documents) WriteDocument(writer, document);
    writer.PatchCount(kFormOffsetPosition, writer.Size());

    const CabinetForm& form = settings.form;
    for (const auto field : kLeadingFields) writer.I32(form.*field);
    writer.I32(static_cast<int>(form.documentType));
    for (const ColorField& field : kColorFields) writer.U32(form.*field.member);
    writer.Count(settings.keywords.size()).I32(form.wordWrap);
    WriteLogFont(writer, form.font);

    writer.Count(settings.keywords.size());
    for (const std::string& keyword : settings.keywords) writer.CString(keyword);
    writer.I32(settings.columnOut);
    for (const std::vector<FileFilter>& list : settings.filters) {
        writer.Count(list.size());
        for (const FileFilter& filter : list) writer.CString(filter.name).CString(filter.pattern);
    }
}

}  // namespace

std::optional<CabinetFile> ParseCabinet(std::string_view bytes) {
    std::optional<CabinetFile> file = ParseLayout(bytes, IntWidth::Bits32);
    // Nothing in the header tells the width, so the checks in `ParseLayout` decide which layout it
    // is.
    return file ? file : ParseLayout(bytes, IntWidth::Bits16);
}

std::string FormatCabinet(const CabinetSettings& settings,
                          std::span<const CabinetDocument> documents) {
    ByteWriter writer;
    WriteUpToFilters(writer, settings,
                     documents.first(std::min(documents.size(), kMaxCabinetDocuments)));
    writer.I32(settings.keywordWholeWord).I32(settings.keywordMatchCase);
    writer.U32(settings.underlineColor).U32(settings.htmlTagColor);
    writer.Count(settings.fileList.size());
    for (const std::string& path : settings.fileList) writer.CString(path);
    return writer.Take();
}

// Stops after the filters. `ReadOptionalParts` finds no bytes for the rest and keeps the defaults
// with which `ParseLayout` begins.
std::string FormatNewCabinet(const CabinetSettings& settings) {
    ByteWriter writer;
    WriteUpToFilters(writer, settings, {});
    return writer.Take();
}

// Judges the 8 bytes of a 32-bit header alone and fails when there are fewer. `ParseCabinet` may
// still refuse what follows them.
bool IsValidCabinetHeader(std::string_view start) {
    ByteReader reader(start);
    const Header header = ReadHeader(reader, IntWidth::Bits32);
    return reader.Ok() && header.IsValid() && header.formOffset >= 1 &&
           header.formOffset <= kMaxCabinetSize + 1;
}
