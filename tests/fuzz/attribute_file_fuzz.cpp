/*
 * Puts arbitrary bytes after a valid first line, so that they reach the parsing behind it, and
 * checks the marks against a fixed text.
 */
#include "fuzz.h"
#include "text/model/attribute_file.h"

void Fuzz(std::string_view input) {
    constexpr std::string_view kText = "one\r\ntwo\r\nthree";
    const Marks marks =
        ParseAttributes("Qiv Varno Attribute File 100\r\n" + std::string(input), kText).marks;
    for (const Offset mark : marks.bookmarks) {
        // Besides kFirstLineMark, only offsets 3 and 8 pass.
        Require(mark == kFirstLineMark || kText.at(static_cast<std::size_t>(mark)) == '\r',
                "a bookmark names a line");
    }
    for (const TextMark& mark : marks.textMarks) {
        Require(mark.pos >= 0 && mark.pos < std::ssize(kText), "a text mark starts in the text");
    }
}
