#include "shell/model/tool_output.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"

std::string ToolOutputFilter::Convert(std::string_view piece) {
    std::string text = Finish();
    text.reserve(piece.size() + piece.size() / 16);
    if (afterCr_ && piece.starts_with('\n')) {
        piece.remove_prefix(1);
        afterCr_ = false;
    }
    if (!piece.empty()) afterCr_ = piece.ends_with('\r');

    // Searching for one byte at a time is many times faster than testing each for all three.
    std::size_t cr = piece.find('\r');
    std::size_t lf = piece.find('\n');
    for (std::size_t start = 0; start < piece.size();) {
        const std::size_t end = std::min(cr, lf);
        text += piece.substr(start, end - start);
        if (end == std::string_view::npos) break;
        text += "\r\n";
        start = end + (piece.substr(end).starts_with("\r\n") ? 2 : 1);
        if (cr < start) cr = piece.find('\r', start);
        if (lf < start) lf = piece.find('\n', start);
    }
    for (auto nul = text.find('\0'); nul != std::string::npos; nul = text.find('\0', nul)) {
        text[nul] = ' ';
    }

    // A run of lead bytes starts at a character, so an odd one ends in half a pair.
    const auto run =
        std::find_if_not(text.rbegin(), text.rend(), IsShiftJisLeadByte) - text.rbegin();
    if (run % 2 == 1) {
        heldLeadByte_ = text.back();
        text.pop_back();
    }
    return text;
}

std::string ToolOutputFilter::Finish() {
    return std::exchange(heldLeadByte_, {});
}
