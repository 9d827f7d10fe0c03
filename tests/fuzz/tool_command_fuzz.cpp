#include <algorithm>

#include "fuzz.h"
#include "shell/model/tool_command.h"

namespace {

// The bytes that stand in for the document's folder and name. The tool's own texts never hold them.
constexpr char kFolder = '\x02';
constexpr char kName = '\x01';
const std::string kStandIn = std::string{kFolder, '/', kName};

ToolValues ValuesFor(std::string path) {
    return {std::move(path), [](char code) { return std::string("<") + code + '>'; }};
}

// The stand-ins of a command made for `kStandIn`, replaced by the path and the name.
std::string WithPath(std::string_view text, const std::string& path) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with(kStandIn)) {
            result += path;
            i += kStandIn.size() - 1;
        } else {
            result += text[i] == kName ? path.substr(path.rfind('/') + 1) : std::string{text[i]};
        }
    }
    return result;
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
}

}  // namespace

// Flags, then the command, the arguments, the folder and the document's path, each ended by NUL.
void Fuzz(std::string_view input) {
    ByteReader reader(input);
    const int flags = reader.U8();
    RunHistoryEntry tool;
    tool.internalCommand = flags & 1;
    const auto own = [&] {
        std::string text(reader.CString());
        std::erase(text, kFolder);
        std::erase(text, kName);
        return text;
    };
    tool.command = own();
    tool.arguments = own();
    tool.directory = own();
    std::string path = "/" + std::string(reader.CString());
    if (path.ends_with('/')) path += 'x';

    // Whatever the name holds, the command has the same shape, and the name stands in it whole.
    const ToolCommand command = BuildToolCommand(tool, ValuesFor(path));
    const ToolCommand shape = BuildToolCommand(tool, ValuesFor(kStandIn));
    Require(command.program == shape.program && command.directory == shape.directory &&
                command.arguments.size() == shape.arguments.size(),
            "the name changes no part of the command but its own");
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        // The shell's own line is the same for every name: the names follow it as arguments.
        const bool script = tool.internalCommand != 0 && i < 3;
        Require(command.arguments[i] ==
                    (script ? shape.arguments[i] : WithPath(shape.arguments[i], path)),
                "the name stands whole where its code stood");
    }
    const ToolCommand ascii = SpelledInAscii(command);
    Require(std::ranges::all_of(ascii.arguments, IsAscii), "the spelling is ASCII");
}
