/*
 * Checks that tool output filtered piece by piece gives the same document text as output filtered
 * in one go. Convert is called for each piece, and Finish then hands out what the filter still
 * holds. The joined text is compared with a separate model built on iconv, and checked for NULs,
 * for line ends and for pieces that end inside a character.
 */
#include <iconv.h>

#include <algorithm>
#include <vector>

#include "base/code_page.h"
#include "fuzz.h"
#include "shell/model/tool_output.h"

namespace {

// Where the characters of document text begin: a lead byte takes the byte after it, but not a CR.
std::vector<bool> CharacterStarts(std::string_view text) {
    // One entry more than there are bytes, because a piece may also end at the end of the text.
    std::vector<bool> starts(text.size() + 1, false);
    for (std::size_t i = 0; i < text.size();) {
        starts[i] = true;
        const bool pair = IsShiftJisLeadByte(text[i]) && i + 1 < text.size() && text[i + 1] != '\r';
        i += pair ? 2 : 1;
    }
    starts[text.size()] = true;
    return starts;
}

// iconv, not the filter, says what is UTF-8.
bool IconvTakesAsUtf8(std::string line) {
    const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    // A UTF-8 character has at least one byte and takes four in UTF-32, so the room suffices and a
    // failure means bad input. Naming the byte order keeps iconv from adding a mark, which might
    // not fit.
    std::string wide(4 * line.size(), '\0');
    char* in = line.data();
    char* out = wide.data();
    std::size_t inLeft = line.size();
    std::size_t outLeft = wide.size();
    const bool taken =
        iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    return taken;
}

// Line by line, as the filter promises to treat them.
std::string ExpectedText(std::string_view output) {
    std::string text;
    for (std::size_t start = 0;;) {
        // npos is the largest value, so the minimum is the nearer line end, and npos only on the
        // last line.
        const std::size_t end = std::min(output.find('\r', start), output.find('\n', start));
        std::string line(output.substr(start, end - start));
        std::ranges::replace(line, '\0', ' ');
        const bool ascii = std::ranges::all_of(line, [](char c) { return (c & 0x80) == 0; });
        text += !ascii && IconvTakesAsUtf8(line) ? EncodeUtf8(line) : line;
        if (end == std::string_view::npos) return text;
        text += "\r\n";
        // A CR LF is one line end, as is a lone CR or LF: "a\r\r\nb" gives "a", an empty line and
        // "b".
        start = end + (output.substr(end).starts_with("\r\n") ? 2 : 1);
    }
}

}  // namespace

// Eight bytes of piece lengths, taken in turn, then the output. A flag byte first says whether
// double-byte characters are recognised.
void Fuzz(std::string_view input) {
    ByteReader reader(input);
    g_isShiftJisFont = (reader.U8() & 1) != 0;
    const std::string_view lengths = reader.Bytes(std::min<std::size_t>(8, reader.Remaining()));
    const std::string_view output = reader.Bytes(reader.Remaining());

    ToolOutputFilter whole;
    const std::string expected = whole.Convert(output);
    ToolOutputFilter filter;
    std::string text;
    std::vector<std::size_t> ends;
    for (std::size_t at = 0, i = 0; at < output.size(); ++i) {
        // A length byte of 0 gives a piece of 1 and 255 one of 256, so each turn moves on. Without
        // the cast, bytes above 127 could be negative.
        const std::size_t length =
            lengths.empty() ? output.size()
                            : 1 + static_cast<unsigned char>(lengths[i % lengths.size()]);
        text += filter.Convert(output.substr(at, length));
        ends.push_back(text.size());
        at += length;
    }
    text += filter.Finish();
    Require(text == expected + whole.Finish(), "the pieces make the text that the whole makes");
    // In output shorter than this no single line can reach the limit, so the model applies to all
    // of it.
    if (output.size() < ToolOutputFilter::kLongestJudgedLine) {
        Require(text == ExpectedText(output), "a UTF-8 line is converted, any other is kept");
    }
    Require(text.find('\0') == std::string::npos, "no NUL enters a document");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') Require(i + 1 < text.size() && text[i + 1] == '\n', "a CR has its LF");
        if (text[i] == '\n') Require(i > 0 && text[i - 1] == '\r', "an LF has its CR");
    }
    const std::vector<bool> starts = CharacterStarts(text);
    // The ends were noted before Finish, so a lead byte at the end of a piece must be held back
    // until its partner arrives.
    for (const std::size_t end : ends) Require(starts[end], "no piece ends inside a character");
}
