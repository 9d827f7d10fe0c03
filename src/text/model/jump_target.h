// Where the text typed into the Jump dialog leads.
#pragma once

#include <optional>
#include <string>

#include "text/model/row_index.h"

// The index, from 0, of the line whose number opens the text. It may lie outside any document.
std::optional<int> ParseJumpLine(const std::string& text);
// Whether `ParseJumpLine` can give that index.
bool IsJumpLine(int line);

// A decimal number, or a hexadecimal one after "0x". It may be negative; one too large for an
// offset becomes the largest.
std::optional<int> ParseJumpOffset(const std::string& text);

enum class LineCounting { DisplayRows, TextLines };

// Nothing when the text has no such line.
std::optional<int> RowOfJumpLine(const RowIndex& rows, int line, LineCounting counting);
