/*
 * Stores the bookmarks and text marks of a text in a file beside it, whose name is derived from
 * the text's path. The image is a header line, a 16-bit count and a 32-bit offset for each
 * bookmark, then another count and an offset with a NUL-terminated string for each text mark.
 * `BuildImage` and `ParseAttributes` must agree on this layout. Reading checks the marks against
 * the text and takes all or none; writing first finds out whether an existing file is an attribute
 * file.
 */
#include "text/model/attribute_file.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/byte_io.h"
#include "base/files.h"
#include "base/paths.h"
#include "res/strings.h"
#include "res/strings_document.h"

namespace {

constexpr std::string_view kHeader = "Qiv Varno Attribute File 100\r\n";
constexpr std::string_view kExtension = ".ATR";
constexpr std::size_t kMaxImageSize = 30720;

// A count above `kMaxMarks` fails the reader and is returned as 0, so the caller never sizes its
// vector by it. The failure itself is reported at the end of `ParseAttributes`.
std::size_t ReadCount(ByteReader& reader) {
    const std::size_t count = reader.U16();
    reader.Require(count <= kMaxMarks);
    return reader.Ok() ? count : 0;
}

std::string BuildImage(Marks marks, AttributeOptions options) {
    if (!options.saveBookmarks) marks.bookmarks.clear();
    if (!options.saveTextMarks) marks.textMarks.clear();
    // A NUL ends the stored text, so a mark that holds one would spoil the whole file.
    std::erase_if(marks.textMarks,
                  [](const TextMark& mark) { return mark.text.find('\0') != std::string::npos; });

    ByteWriter writer;
    // The counts have 16 bits, so neither list may hold more than 65535 marks.
    writer.Bytes(kHeader).U16(static_cast<std::uint16_t>(marks.bookmarks.size()));
    for (const Offset bookmark : marks.bookmarks) writer.I32(bookmark);
    writer.U16(static_cast<std::uint16_t>(marks.textMarks.size()));
    for (const TextMark& mark : marks.textMarks) writer.I32(mark.pos).CString(mark.text);
    return writer.Take();
}

}  // namespace

std::optional<std::string> MakeAttributeFileName(const std::string& textPath) {
    if (EndsWithNoCase(textPath, kExtension)) return std::nullopt;
    // The search stops at a dot or a slash, whichever is last, so a dot in a directory name is not
    // taken for an extension: "a.b/notes" gives "a.b/notes.ATR". An extension is replaced if it
    // has at most four characters with its dot: "notes.txt" becomes "notes.ATR", but "notes.html"
    // becomes "notes.html.ATR".
    const std::size_t dot = textPath.find_last_of("./");
    const bool hasShortExtension = dot != std::string::npos && textPath[dot] == '.' &&
                                   textPath.size() - dot <= kExtension.size();
    return textPath.substr(0, hasShortExtension ? dot : textPath.size()).append(kExtension);
}

StoredMarks ParseAttributes(std::string_view image, std::string_view text) {
    if (!image.starts_with(kHeader)) return {};
    ByteReader reader(image.substr(kHeader.size()));
    const auto inText = [&](Offset pos) { return pos >= 0 && pos < std::ssize(text); };

    Marks marks;
    marks.bookmarks.resize(ReadCount(reader));
    for (Offset& mark : marks.bookmarks) {
        mark = reader.I32();
        // A bookmark must be `kFirstLineMark` or the offset of a CR in the text. The range is
        // tested first, so `text` is not read outside its bounds.
        reader.Require(mark == kFirstLineMark || (inText(mark) && text[mark] == '\r'));
    }
    marks.textMarks.resize(ReadCount(reader));
    for (TextMark& mark : marks.textMarks) {
        mark.pos = reader.I32();
        mark.text = reader.CString(kMaxTextMarkLength);
        reader.Require(inText(mark.pos) && !mark.text.empty());
    }
    // One value that does not fit discards all the marks, since the text has probably changed
    // since they were stored.
    if (!reader.Ok()) return {.error = Str::AttributeMismatch};

    // The order in the file is not relied on. Equal bookmarks become one, whereas text marks at
    // the same place all stay, in their stored order.
    std::ranges::sort(marks.bookmarks);
    marks.bookmarks.erase(std::ranges::unique(marks.bookmarks).begin(), marks.bookmarks.end());
    std::ranges::stable_sort(marks.textMarks, {}, &TextMark::pos);
    return {std::move(marks)};
}

StoredMarks ReadAttributeFile(const std::string& textPath, std::string_view text) {
    const std::optional<std::string> path = MakeAttributeFileName(textPath);
    if (!path || !FileExists(*path)) return {};
    const FileContent content = ReadFile(*path, kMaxImageSize);
    if (content.error) return {.error = Str::AttributeReadFailed};
    return ParseAttributes(content.bytes, text);
}

AttributeOutcome WriteAttributeFile(const std::string& textPath, const Marks& marks,
                                    AttributeOptions options,
                                    const std::function<bool()>& replaceForeign) {
    // With neither kind to be saved, a file that exists is left as it is.
    if (!options.saveBookmarks && !options.saveTextMarks) return {};
    const std::optional<std::string> path = MakeAttributeFileName(textPath);
    // A link of that name could lead back to the text.
    if (!path || ResolvedPath(*path) == ResolvedPath(textPath)) {
        return {false, Str::AttributeNameTaken};
    }

    // The first bytes decide whether the file is an attribute file. Only then may it be removed,
    // or replaced without a question.
    const bool ours = ReadFile(*path, kHeader.size()).bytes == kHeader;
    if (marks.bookmarks.empty() && marks.textMarks.empty()) {
        if (ours) RemoveFile(*path);
        return {};
    }
    // The question comes last, so the user is asked only when another kind of file is really
    // there. A refusal returns no message.
    if (!ours && FileExists(*path) && !replaceForeign()) return {false};
    // The marks hold bytes of the text.
    const std::optional<FileError> error = ReplaceFile(*path, {BuildImage(marks, options)},
                                                       {.accessOf = textPath, .ownFileOnly = true});
    if (error == FileError::ForeignLink) return {false, Str::LinkNotFollowed};
    // The text is saved all the same: the user is told that its marks are not.
    if (error == FileError::OthersFile) return {true, Str::AttributeFileOfAnother};
    if (error == FileError::Held) return {false, Str::FileHeldByAnother};
    // This catches every error not named above, so it has to stay after the others.
    if (error) return {false, Str::AttributeCreateFailed};
    return {};
}
