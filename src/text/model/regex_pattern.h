// The syntax of regular expressions: characters, ".", "*", "+", classes in brackets, "\" to make a
// character literal, and either "^" at the start or "$" at the end. There are no groups.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/code_page.h"

enum class RegexAnchor { None, LineStart, LineEnd };

// Stands for one character of the text, or with `repeats` for any number of them.
struct RegexElement {
    std::vector<CharCode> singles;
    std::vector<std::pair<CharCode, CharCode>> ranges;  // both ends are included
    bool negated = false;                               // the dot is the negation of nothing
    bool repeats = false;
};

// It has no more elements than its text has bytes.
struct RegexPattern {
    RegexAnchor anchor = RegexAnchor::None;
    std::vector<RegexElement> elements;
};

// Nothing when a class lists no character.
std::optional<RegexPattern> RegexCompile(std::string_view text);
// The pattern that stands for exactly this text.
RegexPattern LiteralPattern(std::string_view text);
