/*
 * Writes the result lines of a file search and finds in such a line the file and line number to
 * jump to. Parsing tries each number in parentheses as the end of the name and asks the disk
 * whether that name is a file. The first number is the answer when no candidate proves to be one.
 */
#include "text/model/tag_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "base/code_page.h"
#include "base/files.h"
#include "base/paths.h"
#include "text/model/positions.h"

namespace {

// Keeps the number at 99999 or less, which std::stoi can hold.
constexpr std::size_t kMaxLineDigits = 5;

// The digits between the "(" that starts `text` and its ")"; none when anything else stands there.
std::string_view DigitsInParentheses(std::string_view text) {
    // The search starts after the "(". For "(12): x" it stops at 3 and gives "12"; "()" gives
    // nothing.
    const std::size_t close = text.find_first_not_of("0123456789", 1);
    return close != text.npos && text[close] == ')' ? text.substr(1, close - 1) : "";
}

// The file on disk that a name in a result line stands for.
std::optional<std::string> FileNamed(std::string_view name) {
    const auto isFile = [](const std::string& path) {
        return FileExists(path) && !IsDirectory(path);
    };
    // The name as it stands goes before its converted form.
    if (std::string path(name); isFile(path)) return path;
    if (std::optional<std::string> path = PathFromText(name); path && isFile(*path)) return path;
    return std::nullopt;
}

std::optional<TagTarget> MakeTarget(std::string_view path, std::string_view digits) {
    // A NUL would end the name early on its way to the file system.
    if (path.size() < 2 || path.find('\0') != path.npos || digits.size() > kMaxLineDigits)
        return std::nullopt;
    const int number = std::stoi(std::string(digits));
    // Lines are written from 1 and kept from 0, so 12 becomes 11 and 0 has no meaning.
    if (number == 0) return std::nullopt;
    return TagTarget{std::string(path), number - 1};
}

}  // namespace

std::string FormatResultLine(std::string_view path, long line, std::string_view text,
                             CodePage page) {
    std::string result;
    FormatResultLine(result, PathAsText(path, page), line, text, page);
    return result;
}

void FormatResultLine(std::string& result, std::string_view pathText, long line,
                      std::string_view text, CodePage page) {
    result.assign(pathText);
    // A path of 480 bytes leaves 19 for the text. A path over the limit is kept whole and leaves
    // none; the inner minimum stops the unsigned subtraction from wrapping.
    const std::size_t room = kMaxResultLength - std::min(result.size(), kMaxResultLength);
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), line).ptr;
    result.append("(").append(digits, written).append("): ");
    result.append(CutAtCharacter(text, room, page)).append(kCrLf);
}

std::optional<TagTarget> ParseTagLine(std::string_view line) {
    if (!IsAbsolutePath(line)) return std::nullopt;
    std::optional<TagTarget> first;
    bool isFirst = true;
    // A failed search gives npos, which also ends the loop, as does a name that would be too long.
    for (std::size_t open = line.find('('); open < kMaxPath; open = line.find('(', open + 1)) {
        const std::string_view digits = DigitsInParentheses(line.substr(open));
        if (digits.empty()) continue;
        std::optional<TagTarget> target = MakeTarget(line.substr(0, open), digits);
        if (const std::optional<std::string> file =
                target ? FileNamed(target->path) : std::nullopt) {
            target->path = *file;
            return target;
        }
        // Only the first number may serve as the fallback, even if it was refused: "/a(0)(12)"
        // gives nothing unless "/a(0)" is a file.
        if (std::exchange(isFirst, false)) first = target;
    }
    return first;
}
