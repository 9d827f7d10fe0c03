/*
 * Expands a template in one pass from left to right. `ExpandVariables` copies plain characters and
 * asks `ValueOf` for what a "$" code stands for, which takes every value from the given
 * `TemplateValues`. All time codes therefore show the same moment, however long the expansion
 * takes.
 */
#include "text/model/expand_variables.h"

#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "base/code_page.h"
#include "base/language.h"
#include "base/paths.h"

namespace {

// These letters go to `std::put_time` unchanged. `ValueOf` handles its own letters first, so `$c`
// is the column, and the date and time that `%c` gives are reached by `$D`.
constexpr std::string_view kTimeCodes = "ABHIMSUWXYabdjmpwxy";
// Starts with Sunday, because `tm_wday` counts from 0 for Sunday.
constexpr const char* kJapaneseWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// The names are English whatever the user's locale.
std::string FormatTime(char code, std::time_t time) {
    const std::tm local = LocalTime(time);
    const char format[] = {'%', code, '\0'};
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&local, format);
    return text.str();
}

std::string FromNative(std::string_view text, const TemplateValues& values) {
    return values.bytes == TemplateBytes::Native ? std::string(text) : EncodeUtf8(text);
}

std::string PathText(std::string_view path, const TemplateValues& values) {
    return values.bytes == TemplateBytes::Native ? std::string(path) : PathAsText(path);
}

// Nothing for a byte that is no code.
std::optional<std::string> ValueOf(char code, const TemplateValues& values) {
    switch (code) {
        case 'c':
            return std::to_string(values.column);
        case 'l':
            return std::to_string(values.line);
        case 'f':
        case 'n':
            return PathText(code == 'f' ? values.path : GetFileNameWithExt(values.path), values);
        case 'D':
            return FormatTime('c', values.time);
        case 'z':
            return FormatTime('Z', values.time);
        case 'e':
            if (g_englishMode) return FormatTime('a', values.time);
            return FromNative(kJapaneseWeekdays[LocalTime(values.time).tm_wday], values);
        default:
            if (kTimeCodes.find(code) == kTimeCodes.npos) return std::nullopt;
            return FormatTime(code, values.time);
    }
}

}  // namespace

std::string ExpandVariables(std::string_view text, const TemplateValues& values) {
    std::string output;
    while (!text.empty() && output.size() < kMaxExpansionLength) {
        if (text[0] == '$') {
            text.remove_prefix(1);
            // A "$" at the very end of the template is dropped.
            if (text.empty()) break;
            if (const std::optional<std::string> value = ValueOf(text[0], values)) {
                // A value may not fill the output completely, though a plain character may: after
                // 250 bytes, a value of 5 is added and one of 6 ends the whole expansion.
                if (output.size() + value->size() >= kMaxExpansionLength) break;
                output += *value;
                text.remove_prefix(1);
                continue;
            }
        }
        // An unknown code arrives here without its "$", so "$$" gives "$". A double-byte character
        // is copied as a pair, so that the length limit cannot split it.
        const bool pair =
            values.bytes == TemplateBytes::DocumentText && IsShiftJisLeadByte(text[0]);
        const std::string_view character = text.substr(0, pair ? 2 : 1);
        if (output.size() + character.size() > kMaxExpansionLength) break;
        output += character;
        text.remove_prefix(character.size());
    }
    return output;
}
