// Turns a program's output, which arrives in arbitrary pieces, into document text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// CR, LF and CR LF each become CR LF, and a NUL a blank. The program writes the locale's charset:
// a line that is well-formed UTF-8 and not plain ASCII is converted into the active code page, a
// character that the page lacks becoming "?"; any other line keeps its bytes. A double-byte
// character is never divided between two results, and the result does not depend on where the
// pieces end.
class ToolOutputFilter {
public:
    // A longer line is judged in parts of this size, so that the filter holds no more.
    static constexpr std::size_t kLongestJudgedLine = 65'536;

    std::string Convert(std::string_view piece);
    // The last line, which ended without a line end.
    std::string Finish();

private:
    void Hold(std::string_view text, std::string& result);
    void JudgeLongLine(std::string& result);

    // The current line from its first byte outside ASCII: until its end is seen, it cannot be
    // told whether it is UTF-8.
    std::string held_;
    bool judging_ = false;
    bool afterCr_ = false;
};
