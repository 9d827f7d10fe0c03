#include "base/files.h"
#include "base/paths.h"
#include "fuzz.h"
#include "text/model/tag_line.h"

// A line that names a file and a line names them again when it is written out as a result.
void Fuzz(std::string_view input) {
    const std::optional<TagTarget> target = ParseTagLine(input);
    if (!target) return;
    Require(target->line >= 0 && target->line < 99'999, "the line number has five digits");
    Require(target->path.find('\0') == std::string::npos, "a name holds no NUL");
    const bool onDisk = FileExists(target->path) && !IsDirectory(target->path);
    Require(onDisk || input.starts_with(target->path), "the name is the line's start");
    const std::string line = FormatResultLine(target->path, target->line + 1, input);
    Require(line.ends_with("\r\n"), "a result line ends in CR LF");
    Require(line.size() <= std::max(target->path.size(), kMaxResultLength) + 14,
            "a result line keeps to its length");
    const TagTarget written{onDisk ? target->path : PathAsText(target->path), target->line};
    Require(ParseTagLine(line) == written, "a result line names what it was made of");
}
