// Setting marks, and finding the next one. A function that returns false has changed nothing.
#pragma once

#include <optional>

#include "text/model/marks.h"
#include "text/model/row_index.h"

enum class MarkDirection { Next, Previous };

bool IsBookmarkRow(const Marks& marks, const RowIndex& rows, int row);
bool IsTagJumpRow(const Marks& marks, const RowIndex& rows, int row);

// Only the first row of a text line can carry one.
bool ToggleBookmark(Marks& marks, const RowIndex& rows, int row);
// Goes round at the ends; nothing without a bookmark.
std::optional<int> FindBookmarkRow(const Marks& marks, const RowIndex& rows, int row,
                                   MarkDirection direction);

// Removes the first mark that overlaps the range.
bool RemoveTextMark(Marks& marks, TextRange range);
// The range must overlap no mark.
bool AddTextMark(Marks& marks, const CTextBuffer& text, TextRange range);
// Goes round at the ends; nothing without a text mark.
std::optional<TextRange> FindTextMark(const Marks& marks, Offset pos, MarkDirection direction);
