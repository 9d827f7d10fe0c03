// The program's own command line: [/A=cabinet] [/L=line] [/C=column] [file], or the files that the
// desktop passes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The desktop entry's first argument. The files after it are whole names, of any number and length.
inline constexpr std::string_view kDesktopSwitch = "--desktop";

struct CommandLine {
    // "--help" or "--version" among the switches asks for a text in place of a window.
    enum class Asked { Window, Usage, Version };

    std::string cabinet;
    std::string file;
    int line = 0;    // from 1; 0 when absent
    int column = 0;  // from 1; 0 when absent
    std::vector<std::string> desktopFiles;
    Asked asked = Asked::Window;

    bool operator==(const CommandLine&) const = default;
};

// `arguments` are those after the program's name. A switch starts with "-" or "/" and holds its
// value, with an optional "=" before it. The file ends the switches.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
