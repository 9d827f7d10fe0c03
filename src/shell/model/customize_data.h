// The user tools, the history of the Run dialog and the layout of the main toolbar.
#pragma once

#include <string>
#include <vector>

#include "base/command_ids.h"
#include "shell/model/data_block.h"

inline constexpr std::size_t kMaxUserTools = 20;
inline constexpr std::size_t kMaxToolTitle = 40;
inline constexpr std::size_t kMaxRunHistory = 20;
inline constexpr std::size_t kMaxToolbarSlots = 50;

// A program and how it is started. The texts are native bytes, of at most `kMaxPath` each.
struct RunHistoryEntry {
    std::string command;
    std::string arguments;  // with "$" codes
    std::string directory;
    int internalCommand = 0;  // a line for the command interpreter
    int redirectOutput = 0;
    int runMinimized = 0;

    bool operator==(const RunHistoryEntry&) const = default;
};

// A stored kind may be any number, and then counts as a program.
enum class ToolKind : int { Program = 0, Operation = 1, Separator = 2 };

// The command of an operation tool is the name of its operation file.
struct UserToolEntry : RunHistoryEntry {
    ToolKind kind = ToolKind::Program;
    std::string title;  // the menu text, in code-page bytes
    int promptForArguments = 0;

    bool operator==(const UserToolEntry&) const = default;
};

// In a layout `Cmd::FindBox` is the find box.
inline constexpr Cmd kToolbarSeparator = Cmd::None;

// The commands that can be buttons.
const std::vector<Cmd>& ToolbarCommands();
std::vector<Cmd> DefaultToolbarLayout();

class CCustomizeData : public DataBlock {
public:
    std::vector<UserToolEntry> tools;                         // in menu order
    std::vector<RunHistoryEntry> runHistory;                  // the most recent first
    std::vector<Cmd> toolbarLayout = DefaultToolbarLayout();  // a stored id may be any number

    // The tool behind one of `kUserToolCommands`, which pass over separators. Null without one.
    UserToolEntry* FindUserTool(Cmd id);
    // Its title in UTF-8; empty without one.
    std::string GetUserToolName(Cmd id);

    void AddToRunHistory(const RunHistoryEntry& entry);

    void Save(ByteWriter& writer) const override;
    void Validate(ByteReader& reader, IntWidth width) const override;
    void Load(ByteReader& reader, IntWidth width) override;
};

extern CCustomizeData g_customizeData;
