/*
 * Checks entered lines against the limits on text size, keyword count and keyword length, and
 * returns either the keywords or the message for the first limit broken.
 */
#include "custom/model/keyword_text.h"

#include "res/strings_custom.h"
#include "shell/model/cabinet_settings.h"

KeywordReading ReadKeywordLines(std::span<const std::string> lines) {
    constexpr std::size_t kMaxTextSize = 6396;
    constexpr std::size_t kLineEndSize = 2;

    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + kLineEndSize;
    // The sum charges a line end to the last line too, which has none; the extra allowance cancels
    // that.
    if (size > kMaxTextSize + kLineEndSize) return {.refusal = Str::KeywordTextTooLarge};

    // The count is tested before emptiness below, so without this a full list ending in a line end
    // would be refused.
    if (!lines.empty() && lines.back().empty()) lines = lines.first(lines.size() - 1);
    KeywordReading reading;
    for (const std::string& line : lines) {
        if (reading.keywords.size() == kMaxKeywords) return {.refusal = Str::TooManyKeywords};
        if (line.size() > kMaxKeywordLength) return {.refusal = Str::KeywordTooLong};
        if (!line.empty()) reading.keywords.push_back(line);
    }
    return reading;
}
