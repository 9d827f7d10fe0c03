#include "htmlvisual/model/html_file.h"

#include <utility>

#include "base/files.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"
#include "text/model/code_conversion.h"

namespace {

constexpr std::size_t kMaxFileSize = 9'744;

}  // namespace

LoadedFile LoadHtmlFile(const std::string& path, TextCode requested) {
    LoadedFile file;
    if (std::optional<ConvertedText> text = ReadFileAsShiftJis(path, requested)) {
        file = {std::move(text->bytes), text->format, text->lossless};
    } else {
        FileContent content = ReadFile(path, kMaxFileSize + 1);
        if (content.error) return {.error = Str::FailedToOpen};
        file.bytes = std::move(content.bytes);
    }
    if (file.bytes.size() > kMaxFileSize) return {.error = Str::TooLargeForVisual};
    return file;
}
