// The built-in words that are coloured in C, C++ and HTML documents.
#pragma once

#include <span>
#include <string_view>

using KeywordTable = std::span<const std::string_view>;

KeywordTable CKeywords();
// Those that C++ has beyond C.
KeywordTable CppKeywords();
KeywordTable UpperCaseHtmlKeywords();
// The upper-case entries, followed by the same in lower case.
KeywordTable HtmlKeywords();
