// The rule by which a text line is cut into display rows.
#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"

// All that decides where a row ends.
struct RowLayout {
    int foldWidth = 80;
    int tabSize = 4;
    bool wordWrap = false;
    bool columnOut = false;
    std::string columnOutString;  // the characters that may hang past `foldWidth`
    bool leadBytes = false;       // whether double-byte characters are recognised

    // The largest column that the caret and the display use.
    int GetWrapLimit() const { return foldWidth + (wordWrap || columnOut ? 2 : 0); }
    int NextTabStop(int column) const { return (column / tabSize + 1) * tabSize; }
    // 2 for a pair or a CR LF, else 1. A CR is never a trail byte, nor a line end without its LF.
    int CharSize(char first, char next) const {
        if (first == '\r') return next == '\n' ? 2 : 1;
        return leadBytes && IsLeadByte932(first) && next != '\r' ? 2 : 1;
    }
    bool CanHangChar(std::string_view character) const;

    // How many bytes from a row's start can have a say in where it ends.
    int Reach() const { return foldWidth + 4; }
    // The length of the row that starts `bytes`, which are at least `Reach()` long unless the text
    // ends with them.
    int MeasureRow(std::string_view bytes) const;

    bool operator==(const RowLayout&) const = default;
};
