#include "shell/model/tool_output.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"

std::string ToolOutputFilter::Convert(std::string_view piece) {
    std::string text = Finish();
    text.reserve(piece.size() + piece.size() / 16);
    while (!piece.empty()) {
        const auto special =
            std::ranges::find_if(piece, [](char c) { return c == '\n' || c == '\r' || c == '\0'; });
        const auto plain = static_cast<std::size_t>(special - piece.begin());
        text += piece.substr(0, plain);
        if (plain > 0) afterCr_ = false;
        if (special == piece.end()) break;
        if (*special == '\0') {
            text += ' ';
        } else if (*special == '\r' || !afterCr_) {
            text += "\r\n";
        }
        afterCr_ = *special == '\r';
        piece.remove_prefix(plain + 1);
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
