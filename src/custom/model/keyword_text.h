// A cabinet's keywords as the user enters them, one on each line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/language.h"

struct KeywordReading {
    std::vector<std::string> keywords;
    std::optional<Message> refusal;
};

// `lines` are the pieces between the line ends, so the last is empty when the text ends in one.
// Empty lines are dropped.
KeywordReading ReadKeywordLines(std::span<const std::string> lines);
