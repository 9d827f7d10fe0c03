#include "shell/model/tool_command.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/files.h"
#include "base/paths.h"

namespace {

// The arguments with the place of each variable marked by this byte and the code's letter. No text
// holds a NUL, so a NUL can only be such a place.
constexpr char kValuePlace = '\0';

bool IsVariable(char code) {
    return IsAsciiAlpha(code);
}

std::string ValueOf(char code, const ToolValues& values) {
    if (code == 'f') return values.path;
    if (code == 'n') return GetFileNameWithExt(values.path);
    return values.expandCode(code);
}

std::string MarkVariables(std::string_view arguments) {
    std::string text;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != '$') {
            text += arguments[i];
        } else if (++i < arguments.size()) {
            const char code = arguments[i];
            text += IsVariable(code) ? std::string{kValuePlace, code} : std::string{code};
        }
    }
    return text;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// A quote without a partner is an ordinary character, and so is a backslash, unless it stands
// before a double quote.
std::vector<std::string> SplitArguments(std::string_view text, const ToolValues& values) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote == 0 && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == kValuePlace) {
            words.back() += ValueOf(text[++i], values);
        } else if (c == quote) {
            quote = 0;
        } else if (quote == 0 && IsQuote(c) && text.find(c, i + 1) != std::string_view::npos) {
            quote = c;
        } else {
            if (quote != '\'' && text.substr(i).starts_with("\\\"")) ++i;
            words.back() += text[i];
        }
    }
    return words;
}

// Follows the shell's quoting through a line. The values travel in variables, so a line that this
// misreads can at worst show the variable's name; it cannot make the shell run a file's name.
class ShellQuoting {
public:
    bool InSingleQuotes() const { return open_.ends_with('\''); }
    bool InDoubleQuotes() const { return open_.ends_with('"'); }
    bool AfterBackslash() const { return escaped_; }

    void Take(char c) {
        const bool afterDollar = std::exchange(afterDollar_, false);
        if (std::exchange(escaped_, false)) return;
        if (open_.ends_with(c)) {
            open_.pop_back();
        } else if (InSingleQuotes()) {
            return;
        } else if (c == '"' || c == '`' || (c == '\'' && !InDoubleQuotes())) {
            open_ += c;
        } else if (c == '(' && (afterDollar || !InDoubleQuotes())) {
            open_ += ')';
        } else {
            escaped_ = c == '\\';
            afterDollar_ = c == '$';
        }
    }

private:
    std::string open_;  // the closing character of each open construct, the innermost last
    bool escaped_ = false;
    bool afterDollar_ = false;
};

std::string ShellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string{c};
    return quoted + '\'';
}

// One word of the shell, written in ASCII whatever bytes it stands for.
std::string AsciiShellWord(std::string_view bytes) {
    const auto isAscii = [](char c) { return (c & 0x80) == 0; };
    std::string word = "''";
    for (auto at = bytes.begin(); at != bytes.end();) {
        const auto asciiEnd = std::find_if_not(at, bytes.end(), isAscii);
        word += ShellQuoted({at, asciiEnd});
        std::string escapes;
        for (at = asciiEnd; at != bytes.end() && !isAscii(*at); ++at) {
            const auto byte = static_cast<unsigned char>(*at);
            escapes += '\\';
            for (const int shift : {6, 3, 0})
                escapes += static_cast<char>('0' + (byte >> shift & 7));
        }
        if (!escapes.empty()) word += "\"$(printf '" + escapes + "')\"";
    }
    return word;
}

ToolCommand ShellCommand(const RunHistoryEntry& tool, std::string_view arguments,
                         const ToolValues& values) {
    const bool isPath = tool.command.find('/') != std::string::npos && FileExists(tool.command);
    const std::string line =
        (isPath ? ShellQuoted(tool.command) : tool.command) + ' ' + std::string(arguments);

    // The values follow the script as its parameters, each code's once, in the order of use.
    std::string codes;
    std::string script;
    ShellQuoting quoting;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != kValuePlace) {
            quoting.Take(line[i]);
            script += line[i];
            continue;
        }
        // A backslash or "$" of the user's must not act on the reference.
        if (quoting.AfterBackslash()) {
            quoting.Take('\\');
            script += '\\';
        }
        if (script.ends_with('$') && !script.ends_with("\\$") && !quoting.InSingleQuotes()) {
            script.insert(script.size() - 1, "\\");
        }
        const char code = line[++i];
        if (codes.find(code) == std::string::npos) codes += code;
        // This form is one word both inside and outside double quotes, also when it is empty.
        const std::string variable = std::string("varno_") + code;
        const std::string reference = "${" + variable + "+\"$" + variable + "\"}";
        script += quoting.InSingleQuotes() ? '\'' + reference + '\'' : reference;
    }

    std::vector<std::string> parameters = {"-c", {}, "sh"};
    std::string assignments;
    for (const char code : codes) {
        parameters.push_back(ValueOf(code, values));
        assignments +=
            "varno_" + std::string{code} + "=${" + std::to_string(parameters.size() - 3) + "} ";
    }
    parameters[1] = codes.empty()
                        ? script
                        : assignments + "; shift " + std::to_string(codes.size()) + "; " + script;
    return {"/bin/sh", std::move(parameters), tool.directory};
}

}  // namespace

ToolCommand BuildToolCommand(const RunHistoryEntry& tool, const ToolValues& values) {
    const std::string arguments = MarkVariables(tool.arguments);
    if (tool.internalCommand) return ShellCommand(tool, arguments, values);

    // A program runs in its own folder, and a relative initial directory starts from there. A bare
    // name that is not in the current folder is left to the search path.
    const std::string program = FileExists(tool.command) ? FullPath(tool.command) : tool.command;
    const std::string folder = DirectoryOf(program);
    return {program, SplitArguments(arguments, values),
            tool.directory.empty() ? folder : JoinPath(folder, tool.directory)};
}

ToolCommand SpelledInAscii(const ToolCommand& command) {
    std::string script = "cd -P " + AsciiShellWord(JoinPath(".", command.directory)) + " && exec ";
    script += AsciiShellWord(command.program);
    for (const std::string& argument : command.arguments) script += ' ' + AsciiShellWord(argument);
    return {"/bin/sh", {"-c", script}, {}};
}
