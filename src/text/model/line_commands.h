// The commands that change the beginnings and the ends of lines.
#pragma once

#include <optional>

#include "text/model/edit_plan.h"

// Both leave the selection's last row alone unless it is selected to its end.
EditPlan SplitLines(const RowIndex& rows, TextRange selection);
// Joins only the rows that are full, unless "JoinLinesTightly" is on.
EditPlan JoinLines(const RowIndex& rows, TextRange selection);

EditPlan IndentLines(const RowIndex& rows, TextRange selection);
EditPlan UnindentLines(const RowIndex& rows, TextRange selection);

enum class Alignment { Left, Center, Right };

// A line that needs several rows is only moved to the left.
EditPlan AlignLines(const RowIndex& rows, TextRange selection, Alignment alignment);
// Moves the caret's row; without "MoveFromLineTop", its text from the caret on. The caret belongs
// at the end of what the plan covers. Nothing when that text cannot be moved.
std::optional<EditPlan> AlignAtCaret(const RowIndex& rows, Cell caret, Alignment alignment);
