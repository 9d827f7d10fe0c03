// Extract Lines: filters the lines of a text in two steps.
#pragma once

#include <string>
#include <string_view>

#include "text/model/extract_settings.h"

struct ExtractStepCounts {
    int original = 0;   // lines that went in
    int extracted = 0;  // lines that came out
    int blocks = 0;

    bool operator==(const ExtractStepCounts&) const = default;
};

struct Extraction {
    std::string output;  // with its separators; empty when there is nothing to extract
    ExtractStepCounts step1;
    ExtractStepCounts step2;
    bool malformedPattern = false;  // a condition in use is no regular expression
};

Extraction ExtractLines(std::string_view text, const CExtractSettings& settings);

// "1,234,567".
std::string FormatThousands(int value);
