#include "text/model/tag_line.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"
#include "base/files.h"
#include "base/paths.h"
#include "text/model/positions.h"

namespace {

constexpr std::size_t kMaxLineDigits = 5;

// The digits between the "(" that starts `text` and its ")"; none when anything else stands there.
std::string_view DigitsInParentheses(std::string_view text) {
    const std::size_t close = text.find_first_not_of("0123456789", 1);
    return close != text.npos && text[close] == ')' ? text.substr(1, close - 1) : "";
}

std::optional<TagTarget> MakeTarget(std::string_view path, std::string_view digits) {
    if (path.size() < 2 || digits.size() > kMaxLineDigits) return std::nullopt;
    const int number = std::stoi(std::string(digits));
    if (number == 0) return std::nullopt;
    return TagTarget{std::string(path), number - 1};
}

}  // namespace

std::string FormatResultLine(std::string_view path, long line, std::string_view text) {
    const std::size_t room = kMaxResultLength - std::min(path.size(), kMaxResultLength);
    std::string result(path);
    result.append("(").append(std::to_string(line)).append("): ");
    return result.append(CutAtCharacter(text, room)).append(kCrLf);
}

std::optional<TagTarget> ParseTagLine(std::string_view line) {
    if (!IsAbsolutePath(line)) return std::nullopt;
    std::optional<TagTarget> first;
    bool isFirst = true;
    for (std::size_t open = line.find('('); open < kMaxPath; open = line.find('(', open + 1)) {
        const std::string_view digits = DigitsInParentheses(line.substr(open));
        if (digits.empty()) continue;
        const std::optional<TagTarget> target = MakeTarget(line.substr(0, open), digits);
        if (target && FileExists(target->path) && !IsDirectory(target->path)) return target;
        if (std::exchange(isFirst, false)) first = target;
    }
    return first;
}
