// The text in a box of columns and rows.
#pragma once

#include <optional>
#include <string>

#include "text/model/text_model.h"

// The characters of the row's text that lie in the box's columns, whole or in part.
TextRange BoxColumnsToOffsets(const RowIndex& rows, int row, Box box);

// One line for each row.
std::string CopyBoxSelection(const RowIndex& rows, Box box);

// The box's rows without its columns; a row without a line end stays whole. Nothing when no row
// would change.
std::optional<Edit> PlanBoxDeletion(const RowIndex& rows, Box box);
