// The commands that rewrite the selection character by character, as one replacement.
#pragma once

#include "text/model/edit_plan.h"

EditPlan TabsToSpaces(const RowIndex& rows, TextRange selection);
// A run of blanks that reaches past the selection is taken whole.
EditPlan SpacesToTabs(const RowIndex& rows, TextRange selection);

// Only ASCII letters change.
EditPlan InvertCase(const RowIndex& rows, TextRange selection);
EditPlan MakeUpperCase(const RowIndex& rows, TextRange selection);
EditPlan MakeLowerCase(const RowIndex& rows, TextRange selection);
EditPlan Capitalize(const RowIndex& rows, TextRange selection);

EditPlan ToFullWidth(const RowIndex& rows, TextRange selection);
EditPlan ToHalfWidth(const RowIndex& rows, TextRange selection);
EditPlan ToKatakana(const RowIndex& rows, TextRange selection);
EditPlan ToHiragana(const RowIndex& rows, TextRange selection);

// A character that the other code page lacks becomes "?". Code page 932 is its own DOS page.
EditPlan ConvertAnsiToOem(const RowIndex& rows, TextRange selection);
EditPlan ConvertOemToAnsi(const RowIndex& rows, TextRange selection);
