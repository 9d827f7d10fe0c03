// Turns a program's output, which arrives in arbitrary pieces, into document text.
#pragma once

#include <string>
#include <string_view>

// CR, LF and CR LF each become CR LF, and a NUL a blank. A double-byte character is never divided
// between two results.
class ToolOutputFilter {
public:
    std::string Convert(std::string_view piece);
    // What was held back for a piece that never came.
    std::string Finish();

private:
    std::string heldLeadByte_;
    bool afterCr_ = false;
};
