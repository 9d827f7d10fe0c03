// The "$" codes of a template: the date and time, the file's name and the caret's place.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxExpansionLength = 256;

// What a template and its expansion are made of.
enum class TemplateBytes {
    DocumentText,  // the active code page
    Native,        // the bytes of a command line
};

struct TemplateValues {
    std::string path;  // empty for none
    int line = 0;
    int column = 0;
    TemplateBytes bytes = TemplateBytes::DocumentText;
    std::time_t time = std::time(nullptr);
};

// The expansion ends before the first value that would fill it to `kMaxExpansionLength`.
std::string ExpandVariables(std::string_view text, const TemplateValues& values);
