/*
 * Reads a file into the bytes of a document and notes what a save would lose. A text is first
 * offered for conversion to Shift-JIS; if that yields nothing, its bytes are taken as they are,
 * and both ways end in the clean-up. A binary file goes through neither. Running out of memory
 * becomes an error in the result.
 */
#include "text/model/text_file.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/code_page.h"
#include "base/files.h"
#include "res/strings.h"
#include "text/model/code_conversion.h"
#include "text/model/positions.h"

namespace {

LoadedFile ReadUnconverted(const std::string& path) {
    InputFile input(path);
    const std::size_t size = std::min<std::uint64_t>(input.Size(), kMaxTextLength);
    LoadedFile file;
    file.bytes.resize(size);
    // Drops the part of the buffer that the read did not fill.
    file.bytes.resize(input.Read(file.bytes));
    if (input.Error()) return {.error = Str::FailedToOpen};
    if (size != input.Size()) {
        file.loss = FileLoss::Cut;
        file.warning = Str::OverMaxCharacters;
    }
    return file;
}

// Steps over each CR LF as a whole: in "a\r\nb\rc" it finds the CR at 4.
std::size_t FindLoneCr(std::string_view text, std::size_t from) {
    std::size_t cr = text.find('\r', from);
    while (cr != text.npos && text.substr(cr).starts_with(kCrLf)) cr = text.find('\r', cr + 2);
    return cr;
}

FileLoss LossOf(const ConvertedText& text) {
    // Only one loss can be told, and lost characters outrank mixed line ends.
    if (!text.lossless) return FileLoss::Characters;
    return text.mixedLineEnds ? FileLoss::LineEnds : FileLoss::None;
}

}  // namespace

bool EndsInsidePair(std::string_view bytes) {
    // Whatever ends in a byte that cannot lead is complete, so only the run of lead bytes counts.
    const auto run = std::find_if_not(bytes.rbegin(), bytes.rend(), IsShiftJisLeadByte);
    // A lead value can also be a second byte, so the run is counted in pairs: three such bytes
    // leave the last one leading, two make a whole pair.
    return (run - bytes.rbegin()) % 2 != 0;
}

LoadedFile LoadTextFile(const std::string& path, TextCode requested) try {
    LoadedFile file;
    if (std::optional<ConvertedText> text = ReadFileAsShiftJis(path, requested)) {
        file = {std::move(text->bytes), text->format, LossOf(*text)};
    } else {
        file = ReadUnconverted(path);
        // Lone LFs come back as they are, but the clean-up takes every line end of a CR file.
        if (file.loss == FileLoss::None && DetectCode(file.bytes).lineEnd == LineEnd::Cr)
            file.loss = FileLoss::LineEnds;
    }
    // A save would write the cleaned bytes over the file's own.
    if (CleanLoadedText(file.bytes) && file.loss == FileLoss::None)
        file.loss = FileLoss::Characters;
    return file;
} catch (const std::bad_alloc&) {
    return {.error = Str::MemoryInsufficient};
}

LoadedFile LoadBinaryFile(const std::string& path) try {
    return ReadUnconverted(path);
} catch (const std::bad_alloc&) {
    return {.error = Str::MemoryInsufficient};
}

bool CleanLoadedText(std::string& text) {
    // The text is rewritten in place beneath this view. That works because writing never overtakes
    // reading, and the string is not resized before the loop ends.
    const std::string_view source = text;
    std::size_t nul = source.find('\0');
    std::size_t cr = FindLoneCr(source, 0);
    std::size_t length = 0;
    bool changed = false;
    for (std::size_t from = 0;;) {
        const std::size_t stop = std::min({nul, cr, source.size()});
        const std::size_t count = stop - from;
        if (length != from) std::memmove(&text[length], &text[from], count);
        // Tells whether the byte at `stop` is the second of a pair. Each stretch starts on a
        // character, so it can be judged alone.
        const bool trail = EndsInsidePair(source.substr(length, count));
        length += count;
        if (stop == source.size()) break;

        from = stop + 1;
        // Only the search that was hit is renewed; the other still points ahead.
        if (stop == nul) {
            text[length++] = trail ? '\0' : ' ';
            changed = changed || !trail;
            nul = source.find('\0', from);
        } else {
            // Without the blank, the lead byte would take the next character's first byte as its
            // second.
            if (trail) text[length++] = ' ';
            changed = true;
            cr = FindLoneCr(source, from);
        }
    }
    text.resize(length);
    return changed;
}

std::string FileNameFromTitle(std::string_view title) {
    constexpr int kMaxCharacters = 8;
    std::string name;
    int characters = 0;
    for (const char byte : title.substr(0, title.find_first_of(" #%;/\\"))) {
        // Continuation bytes are not counted, so the cut falls before the ninth character and
        // never inside one.
        const bool continuesUtf8 = (byte & 0xC0) == 0x80;
        if (!continuesUtf8 && ++characters > kMaxCharacters) break;
        name += byte;
    }
    return name;
}
