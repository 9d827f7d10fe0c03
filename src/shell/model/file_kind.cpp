/*
 * Chooses how to open a file, either from its first bytes or from its name and the modifier keys.
 */
#include "shell/model/file_kind.h"

#include "base/ascii.h"
#include "base/files.h"
#include "base/language.h"
#include "base/paths.h"
#include "shell/model/cabinet_file.h"

namespace {

constexpr std::size_t kSampleSize = 32;
constexpr std::string_view kHtmlStart = "<HTML>";

// Control bytes other than 6 to 13 and escape mark a binary file. Bytes from 128 up pass, as
// `unsigned char` keeps them positive.
bool IsTextByte(unsigned char byte) {
    constexpr unsigned char kEscape = 27;
    return (byte >= 6 && byte <= 13) || byte == kEscape || byte >= ' ';
}

}  // namespace

FileKind DetectFileKind(const std::string& path) {
    const std::string start = ReadFile(path, kSampleSize).bytes;
    // Comes first, before the bytes can be judged as text or binary.
    if (IsValidCabinetHeader(start)) return FileKind::Cabinet;
    if (!std::ranges::all_of(start, IsTextByte)) return FileKind::Binary;
    // A file of just the six bytes `<HTML>` is still text.
    const bool html = start.size() > kHtmlStart.size() && StartsWithNoCase(start, kHtmlStart);
    return html ? FileKind::Html : FileKind::Text;
}

FileKind KindByName(const std::string& path, bool ctrl, bool shift) {
    if (ctrl && !shift) return FileKind::Binary;
    if (ctrl && !g_englishMode) return FileKind::HtmlVisual;
    // Shift alone swaps HTML and text. Ctrl with Shift in English mode goes by the name unchanged.
    const bool turned = shift && !ctrl;
    return IsHtmlFileName(path) != turned ? FileKind::Html : FileKind::Text;
}
