/*
 * Loads a file for the visual page, converted to Shift JIS where that works and as raw bytes
 * otherwise, and reports whether saving the page would lose characters.
 */
#include "htmlvisual/model/html_file.h"

#include <utility>

#include "base/files.h"
#include "htmlvisual/model/attributed_text.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"
#include "text/model/code_conversion.h"

LoadedFile LoadHtmlFile(const std::string& path, TextCode requested) {
    LoadedFile file;
    if (std::optional<ConvertedText> text = ReadFileAsShiftJis(path, requested)) {
        file = {std::move(text->bytes), text->format,
                text->lossless ? FileLoss::None : FileLoss::Characters};
    } else {
        // Asks for one byte over the limit, so that a longer file shows as 9,745 bytes and fails
        // the size test below instead of passing as a page cut short.
        FileContent content = ReadFile(path, kMaxHtmlFileSize + 1);
        if (content.error) return {.error = Str::FailedToOpen};
        file.bytes = std::move(content.bytes);
    }
    if (file.bytes.size() > kMaxHtmlFileSize) return {.error = Str::TooLargeForVisual};
    // The page blanks NULs and lone CRs, which a save would then write over the file's own.
    if (std::string page = file.bytes; !SanitizeLoadBuffer(page) && file.loss == FileLoss::None) {
        file.loss = FileLoss::Characters;
    }
    return file;
}
