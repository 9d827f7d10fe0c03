// White space that is measured in columns.
#pragma once

#include <string>

#include "text/model/row_index.h"

enum class FillStyle { Blanks, TabsAndBlanks };

// The white space from one column to another. A tab is used only from a tab stop, where a whole one
// fits.
std::string MakeIndentFill(int fromColumn, int toColumn, int tabSize, FillStyle fill);

// Whether the character is a blank, a tab or a full-width space.
bool IsWhiteSpace(const RowIndex& rows, Offset pos);

// The columns of the white space that opens the text line holding `row`.
int GetAutoIndentWidth(const RowIndex& rows, int row);
