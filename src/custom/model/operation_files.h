// Named recordings, kept as *.mac among the program's own files. Names are native bytes, and are
// told apart without regard to case.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "custom/model/recording.h"

inline constexpr std::size_t kMaxMacroComment = 100;
inline constexpr std::size_t kMaxListedMacros = 100;

// The name as it is listed: without ".mac".
std::string MacroName(std::string_view name);
// A plain name, without a folder, of a file that can lie among the program's own.
bool IsMacroFileName(std::string_view name);
// The path of the existing file of that name, else the path that a new one gets; empty for a name
// that is no such plain name.
std::string MakeMacroPath(std::string_view name);
bool MacroExists(std::string_view name);

enum class MacroFileName { Free, Taken, Invalid };
MacroFileName CheckMacroFileName(std::string_view name);

// Nothing for a file that cannot be read, is of neither layout, or whose counts are wrong.
std::optional<Recording> LoadMacroFile(const std::string& path);
// The message of a failure, which names the file where it holds "%1"; nothing when it is written.
[[nodiscard]] std::optional<Message> WriteMacroFile(const std::string& path,
                                                    const Recording& recording,
                                                    std::string_view comment);

struct MacroListEntry {
    std::string name;
    std::string comment;  // code-page bytes
    std::string path;
};

// The first 100 files with a valid header, by name.
std::vector<MacroListEntry> ListMacroFiles();
// Null when none has that name.
const MacroListEntry* FindMacro(std::span<const MacroListEntry> list, std::string_view name);
