/*
 * Packs cabinet settings, fonts and new-cabinet choices into byte blocks and unpacks them again.
 * The Form and Colors readers take a copy of the current settings and overwrite what the block
 * holds, so the rest passes through unchanged. Values are read first and judged afterwards, and a
 * failed check yields nothing rather than half-read settings. The name helpers and the layout
 * comparison work on plain values and share no state with the readers.
 */
#include "custom/model/cabinet_blocks.h"

#include <array>
#include <tuple>

#include "base/byte_io.h"
#include "base/paths.h"

namespace {

// The upper bound is the last enumerator accepted, so a type numbered above it is refused until
// this line is changed.
constexpr Range kDocumentTypes{0, static_cast<int>(DocumentType::Cpp)};
constexpr Range kNewCabinetKinds{0, static_cast<int>(NewCabinetKind::CopyOfCurrent)};
constexpr Range kLineNumberModes{0, 1};

// What follows the document type in a Form block; then come two values that older blocks lack.
constexpr std::array kFormFields = {&CabinetForm::columns,         &CabinetForm::tabWidth,
                                    &CabinetForm::numberTextLines, &CabinetForm::freeCursor,
                                    &CabinetForm::autoIndent,      &CabinetForm::showEnterMark,
                                    &CabinetForm::showTabMark,     &CabinetForm::saveBookmarks,
                                    &CabinetForm::saveTextMarks,   &CabinetForm::wordWrap};

// The order is that of the numbers in a Colors block; moving an entry would give old blocks'
// colours to the wrong fields.
constexpr std::array kColorFields = {&CabinetForm::cKeywordColor,  &CabinetForm::cppKeywordColor,
                                     &CabinetForm::enterMarkColor, &CabinetForm::bookmarkColor,
                                     &CabinetForm::tabMarkColor,   &CabinetForm::keywordColor,
                                     &CabinetForm::textMarkColor,  &CabinetForm::commentColor,
                                     &CabinetForm::textColor,      &CabinetForm::backgroundColor};

}  // namespace

// Writes thirteen integers: the type, the ten of `kFormFields`, then the two that `ReadFormBlock`
// treats as optional.
std::string FormatFormBlock(const CabinetSettings& settings) {
    ByteWriter writer;
    writer.I32(static_cast<int>(settings.form.documentType));
    for (const auto field : kFormFields) writer.I32(settings.form.*field);
    return writer.I32(settings.form.spacesForTab).I32(settings.columnOut).Take();
}

std::optional<CabinetSettings> ReadFormBlock(std::string_view block, CabinetSettings settings) {
    CabinetForm& form = settings.form;
    ByteReader reader(block);
    const int type = reader.I32();
    form.documentType = DocumentType{type};
    for (const auto field : kFormFields) form.*field = reader.I32();
    // Each is read only if bytes remain. A block of eleven integers leaves both as they came in
    // `settings`, and one of twelve replaces just `spacesForTab`.
    for (int* later : {&form.spacesForTab, &settings.columnOut})
        if (!reader.AtEnd()) *later = reader.I32();
    reader.Require(kDocumentTypes.Contains(type) && kColumnsRange.Contains(form.columns) &&
                   kTabWidthRange.Contains(form.tabWidth) &&
                   kLineNumberModes.Contains(form.numberTextLines));
    return reader.Ok() ? std::optional(settings) : std::nullopt;
}

// A stored number is raised by one and then cut to 16 bits before the lookup, so 0 asks for entry
// 1 and 65535 wraps to 0.
std::optional<CabinetSettings> ReadColorsBlock(std::string_view block, CabinetSettings settings) {
    CabinetForm& form = settings.form;
    ByteReader reader(block);
    // The numbers count the palette from 0.
    for (const auto field : kColorFields)
        form.*field = GetTableColor(static_cast<std::uint16_t>(reader.U32() + 1));
    // `tagBackgroundColor` is not in the block: it keeps the colour from `settings` and merely
    // gains the bit.
    for (ColorRef* color : {&form.bookmarkColor, &form.textMarkColor, &form.tagBackgroundColor})
        *color |= kColorSetBit;
    return reader.Ok() ? std::optional(settings) : std::nullopt;
}

std::string FormatFontBlock(const LogFont& font) {
    ByteWriter writer;
    WriteLogFont(writer, font);
    return writer.Take();
}

// The caller sets the largest height; zero and negative heights are refused whatever it passes.
std::optional<LogFont> ReadFontBlock(std::string_view block, int maxPoints) {
    ByteReader reader(block);
    const LogFont font = ReadLogFont(reader);
    reader.Require(Range{1, maxPoints}.Contains(font.height));
    return reader.Ok() ? std::optional(font) : std::nullopt;
}

std::string FormatNewCabinetBlock(const NewCabinetChoice& choice) {
    return ByteWriter().I32(static_cast<int>(choice.kind)).CString(choice.name).Take();
}

std::optional<NewCabinetChoice> ReadNewCabinetBlock(std::string_view block) {
    ByteReader reader(block);
    const int kind = reader.I32();
    const std::string name(reader.CString(kMaxCabinetName));
    if (!reader.Ok() || !kNewCabinetKinds.Contains(kind) || !IsValidCabinetName(name))
        return std::nullopt;
    return NewCabinetChoice{NewCabinetKind{kind}, name};
}

// Judges the file part alone, so a folder in front of it is not checked for wildcards here.
bool IsValidCabinetName(std::string_view name) {
    const std::string file = GetFileNameWithExt(name);
    return !file.empty() && file != "." && file != ".." &&
           file.find_first_of("*?") == std::string::npos;
}

std::string WithCabinetExtension(const std::string& name) {
    constexpr std::size_t kLongestExtension = 5;
    const std::string file = GetFileNameWithExt(name);
    const std::size_t dot = file.rfind('.');
    // The dot counts towards the five: "notes.cab" measures 4 from its dot and stays, while
    // "a.backup" measures 7 and becomes "a.backup.cab". A dot in a folder's name has no say, since
    // `file` leaves folders out.
    return dot != std::string::npos && file.size() - dot <= kLongestExtension ? name
                                                                              : name + ".cab";
}

bool LayoutDiffers(const CabinetSettings& a, const CabinetSettings& b) {
    const auto layout = [](const CabinetSettings& settings) {
        const CabinetForm& form = settings.form;
        // The tuple holds references into `a` and `b`, so the font is compared without being
        // copied. A setting that affects layout must be listed here, or changing it alone would
        // return false.
        return std::tie(form.columns, form.tabWidth, form.wordWrap, form.documentType,
                        settings.columnOut, form.lineSpacing, form.charSpacing, form.font);
    };
    return layout(a) != layout(b);
}
