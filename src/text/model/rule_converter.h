// Free Conversion: rewrites a text by From/To rules.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/model/free_conversion.h"

inline constexpr int kMaxConversionSource = 1'048'576;
// Nothing more is converted once the output is this long.
inline constexpr std::size_t kMaxConversionOutput = 0xFFF60;

struct RuleOutput {
    std::string text;
    bool complete = true;  // false: the output was full before the source ended
};

// At each character the first rule that applies is taken; what it writes is not looked at again.
RuleOutput ConvertByRules(std::string_view source, std::span<const ConversionRule> rules);
