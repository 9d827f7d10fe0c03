// The hex view's search for exact bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/model/match_options.h"
#include "text/model/positions.h"

std::optional<int> HexDigitValue(char digit);
// Two digits for each byte, and nothing else.
std::optional<std::string> ParseHexPattern(std::string_view text);

// Searches from `from`, which is the selection or the empty range at the caret, and wraps around
// once. The pattern must not be empty.
std::optional<TextRange> FindBytes(std::string_view data, std::string_view pattern, TextRange from,
                                   SearchDirection direction);
