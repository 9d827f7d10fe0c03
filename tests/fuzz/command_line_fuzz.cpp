/*
 * Splits the input into arguments and checks the limits of the parsed command line.
 */
#include "fuzz.h"
#include "shell/model/command_line.h"

// The arguments are separated by NUL, as the system hands them over.
void Fuzz(std::string_view input) {
    std::vector<std::string> arguments;
    // Empty input still gives one empty argument, so front() below has an element. A NUL at the
    // end adds an empty argument too, and the list stops at 64.
    for (std::size_t start = 0; start <= input.size() && arguments.size() < 64;) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    const CommandLine line = ParseCommandLine(arguments);
    Require(line.line >= 0 && line.column >= 0, "a line and a column count from 1");
    Require(line.cabinet.size() <= 255 && line.file.size() <= 255, "a name has at most 255 bytes");
    Require(line.desktopFiles.empty() || arguments.front() == kDesktopSwitch,
            "only the desktop hands over a list of files");
}
