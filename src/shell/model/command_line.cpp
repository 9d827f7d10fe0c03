/*
 * Turns the arguments into a `CommandLine`: the leading switches are applied one by one, and the
 * words after them are joined into one file name. The file system is asked on the way, because an
 * existing path is not taken for a "/" switch and an existing first word is the whole name. The
 * result can therefore depend on the current directory.
 */
#include "shell/model/command_line.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string_view>

#include "base/ascii.h"
#include "shell/model/profile.h"

namespace {

constexpr std::size_t kMaxValueLength = 255;

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// "/" also starts an absolute path, which wins whenever the argument can be one.
bool IsSwitch(const std::string& argument) {
    if (argument.starts_with('-')) return true;
    // `/A=/x.cab` is a switch, as its second slash (3) lies after the "=" (2), while `/home/a=b`
    // is a path. `/L10` has neither, so both searches give npos and the comparison holds.
    return argument.starts_with('/') && argument.find('/', 1) >= argument.find('=') &&
           !Exists(argument);
}

std::string_view Unquoted(std::string_view text) {
    // Without a closing quote the count is huge, and `substr` stops at the end of the text.
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : text;
}

int Count(std::string_view digits) {
    return std::max(LeadingNumber(digits).value_or(0), 0);
}

void ApplySwitch(std::string_view text, CommandLine& result) {
    if (text == "--help") result.asked = CommandLine::Asked::Usage;
    // Usage wins over the version, in whichever order the two are given.
    if (text == "--version" && result.asked == CommandLine::Asked::Window) {
        result.asked = CommandLine::Asked::Version;
    }
    // An empty argument or a lone "-" ends here; `substr(2)` would throw on it.
    if (text.size() < 2) return;
    std::string_view value = text.substr(2);
    if (value.starts_with('=')) value.remove_prefix(1);
    value = Unquoted(value);
    if (value.size() > kMaxValueLength) return;
    const char letter = ToAsciiUpper(text[1]);
    if (letter == 'A') result.cabinet = value;
    if (letter == 'L') result.line = Count(value);
    if (letter == 'C') result.column = Count(value);
}

// A name with blanks needs no quotes: the words to the end of the line are one name, unless the
// first is plainly whole.
std::string FileName(std::span<const std::string> words) {
    std::string name = words.front();
    // `my` `file.txt` gives `my file.txt`, but just `my` if that exists.
    if (name.find(' ') == std::string::npos && !Exists(name)) {
        for (const std::string& word : words.subspan(1)) name += ' ' + word;
    }
    return std::string(Unquoted(name));
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    // Tested before the loop, which would take this argument for an ordinary switch because of its
    // "-".
    if (!arguments.empty() && arguments.front() == kDesktopSwitch) {
        result.desktopFiles.assign(arguments.begin() + 1, arguments.end());
        return result;
    }
    std::span rest(arguments);
    for (; !rest.empty() && (rest.front().empty() || IsSwitch(rest.front()));
         rest = rest.subspan(1)) {
        ApplySwitch(rest.front(), result);
    }
    if (rest.empty()) return result;
    const std::string file = FileName(rest);
    if (file.size() <= kMaxValueLength) result.file = file;
    return result;
}
