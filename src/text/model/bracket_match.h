// Pairing brackets.
#pragma once

#include <optional>

#include "text/model/row_index.h"

// The partner of the bracket at `pos`. Only brackets of its own kind nest, and those in comments
// and strings count like any other. Nothing when there is no bracket, or no partner.
std::optional<Offset> FindBracketPair(const RowIndex& rows, Offset pos);
