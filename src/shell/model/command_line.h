// The program's own command line: [/A cabinet] [/L line] [/C column] [file].
#pragma once

#include <string>
#include <vector>

struct CommandLine {
    std::string cabinet;
    std::string file;
    int line = 0;    // from 1; 0 when absent
    int column = 0;  // from 1; 0 when absent

    bool operator==(const CommandLine&) const = default;
};

// `arguments` are those after the program's name. A switch starts with "-" or "/" and holds its
// value, with an optional "=" before it. The file ends the switches.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
