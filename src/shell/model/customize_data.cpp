/*
 * Holds the user's tools, run history and toolbar, and converts them to and from a block of the
 * data file. The bytes carry no field names, so each write function and its read function must
 * handle the same fields in the same order, and so must `Save` and `Load` with the three lists.
 * The tool commands are matched to tools by position, not by a stored id.
 */
#include "shell/model/customize_data.h"

#include "base/code_page.h"
#include "shell/model/command_lists.h"
#include "shell/model/stored_list.h"

CCustomizeData g_customizeData;

namespace {

RunHistoryEntry ReadProgram(ByteReader& reader) {
    RunHistoryEntry entry;
    entry.command = reader.CString();
    entry.arguments = reader.CString();
    entry.directory = reader.CString();
    entry.internalCommand = reader.I32();
    entry.redirectOutput = reader.I32();
    entry.runMinimized = reader.I32();
    return entry;
}

// Also writes the middle part of a tool, so a change here alters both stored lists.
void WriteProgram(ByteWriter& writer, const RunHistoryEntry& entry) {
    writer.CString(entry.command).CString(entry.arguments).CString(entry.directory);
    writer.I32(entry.internalCommand).I32(entry.redirectOutput).I32(entry.runMinimized);
}

UserToolEntry ReadTool(ByteReader& reader) {
    const ToolKind kind{reader.I32()};
    const std::string title(reader.CString());
    // The title and kind come before the program in the file but after it in the struct, hence the
    // locals. A braced list is evaluated from left to right, so the program is read before the
    // last number.
    return {ReadProgram(reader), kind, title, reader.I32()};
}

void WriteTool(ByteWriter& writer, const UserToolEntry& tool) {
    writer.I32(static_cast<int>(tool.kind)).CString(tool.title);
    WriteProgram(writer, tool);
    writer.I32(tool.promptForArguments);
}

// The file knows the context-help button by the id of Using Help.
Cmd ReadButton(ByteReader& reader) {
    // `WriteButton` does the reverse. A Using Help id in a layout would thus come back as the
    // context-help button.
    const Cmd id{reader.I32()};
    return id == Cmd::UsingHelp ? Cmd::ContextHelp : id;
}

void WriteButton(ByteWriter& writer, Cmd id) {
    writer.I32(static_cast<int>(id == Cmd::ContextHelp ? Cmd::UsingHelp : id));
}

}  // namespace

const std::vector<Cmd>& ToolbarCommands() {
    using enum Cmd;
    // Built on the first call and then shared, so the returned reference stays valid.
    static const std::vector<Cmd> commands = JoinCommands({
        {FileNew, FileOpen, FileSave, Cut, Copy, Paste, Print},
        {FindBoxFindNext, FindInFiles, PreviousTag, NextTag, TagWindow, ContextHelp},
        {Undo, Redo, AddCut, AddCopy, MoveRight, MoveLeft, MoveCenter, SplitLines, JoinLines},
        {ToggleBookmark, NextBookmark, PreviousBookmark, ClearAllBookmarks, Explorer, Run},
        CommandsOf(kUserToolCommands),
        {CommonSettings, Cabinet, RecordOperations, PlayOperations, LoadOperations, SaveOperations},
        CommandsOf(kFrequentDirCommands),
        {FileList},
    });
    return commands;
}

std::vector<Cmd> DefaultToolbarLayout() {
    using enum Cmd;
    // The find box is placed here although `ToolbarCommands` does not list it.
    return JoinCommands({
        {FileNew, FileOpen, FileSave, kToolbarSeparator},
        {Cut, Copy, Paste, kToolbarSeparator},
        {Print, kToolbarSeparator},
        {FindBox, kToolbarSeparator},
        {FindBoxFindNext, kToolbarSeparator},
        {FindInFiles, kToolbarSeparator},
        {PreviousTag, NextTag, TagWindow, kToolbarSeparator},
        {ContextHelp},
    });
}

UserToolEntry* CCustomizeData::FindUserTool(Cmd id) {
    int index = 0;
    for (UserToolEntry& tool : tools) {
        // `index` advances for real tools only, since the test for a separator comes first. With a
        // program, a separator and a second program, the second command finds the last of them.
        // The pointer is into `tools` and lasts until that list changes.
        if (tool.kind != ToolKind::Separator && kUserToolCommands[index++] == id) return &tool;
    }
    return nullptr;
}

std::string CCustomizeData::GetUserToolName(Cmd id) {
    const UserToolEntry* tool = FindUserTool(id);
    return tool != nullptr ? DecodeToUtf8(tool->title) : "";
}

void CCustomizeData::AddToRunHistory(const RunHistoryEntry& entry) {
    // An entry that is equal in all its fields moves to the front instead of appearing twice. The
    // list grows by at most one, so dropping one entry restores the limit.
    std::erase(runHistory, entry);
    runHistory.insert(runHistory.begin(), entry);
    if (runHistory.size() > kMaxRunHistory) runHistory.pop_back();
}

void CCustomizeData::Save(ByteWriter& writer) const {
    WriteStoredList(writer, runHistory, WriteProgram);
    WriteStoredList(writer, tools, WriteTool);
    WriteStoredList(writer, toolbarLayout, WriteButton);
}

void CCustomizeData::Validate(ByteReader& reader, IntWidth width) const {
    // Loads into a temporary that is thrown away. What counts is the state in which this leaves
    // the reader, and sharing `Load` keeps both in step on what is acceptable.
    CCustomizeData().Load(reader, width);
}

void CCustomizeData::Load(ByteReader& reader, IntWidth) {
    runHistory = ReadStoredList(reader, kMaxRunHistory, ReadProgram);
    tools = ReadStoredList(reader, kMaxUserTools, ReadTool);
    toolbarLayout = ReadStoredList(reader, kMaxToolbarSlots, ReadButton);
}
