/*
 * Finds the anchor in the user guide for a help context. HelpTopic turns the context back into an
 * id and looks through the topics for one whose ids or runs of ids hold it. Pages and windows
 * without a command take part through the numbers in HelpId, which are treated as command ids.
 */
#include "res/help_topics.h"

#include <algorithm>
#include <vector>

#include "base/command_ids.h"

namespace {

// One id, or a run of them.
struct Ids {
    // The constructors are implicit, so that a topic's list can mix plain help ids, commands,
    // named ranges and pairs.
    Ids(int id) : range{Cmd{id}, 1} {}
    Ids(Cmd id) : range{id, 1} {}
    Ids(CommandRange ids) : range(ids) {}
    // Both ends belong to the run: from 10 to 14 the count is 14 - 10 + 1 = 5.
    Ids(Cmd first, Cmd last) : range{first, static_cast<int>(last) - static_cast<int>(first) + 1} {}

    CommandRange range;
};

struct Topic {
    const char* anchor;
    std::vector<Ids> ids;
};

// A pair in inner braces is a run by number, so it also covers the ids between its ends, which are
// not written out. Renumbering commands can therefore change which topic explains them.
std::vector<Topic> Topics() {
    using enum Cmd;
    using namespace HelpId;
    // clang-format off
    return {
        // The Directory page has the id of the first frequently used directory.
        {"settings", {CommonSettings, CommonOptions, FrequentDir1, ViewPage, ScrollPage, RulerPage,
                      ColumnRuler, LineRuler}},
        {"opening", {{FileNew, FileSaveAs}, CloseAll, SaveAll, Exit, kRecentFileCommands,
                     kFrequentDirCommands}},
        {"editing", {EditWindow, Copy, Cut, Paste, Undo, Redo, MoveRight, MoveCenter, MoveLeft,
                     {TabToSpace, AddCopy}, {InvertCase, ToHiragana}, Indent, Unindent, DosToAnsi,
                     AnsiToDos, ReadOnly, PopupMenu}},
        {"insert", {InsertDate, InsertTime, InsertString}},
        {"marks", {{ToggleBookmark, ClearAllTextMarks}, Jump, MatchBracket}},
        {"search", {Find, Replace, FindBox, FindBoxFindNext, FindWhat, FindNext, FindPrevious}},
        {"files", {FindInFiles, CurrentTag, NextTag, PreviousTag, TagWindow}},
        {"extract", {ExtractLines, ExtractParameterPage, ExtractStep1Page, ExtractStep2Page}},
        {"conversion", {FreeConversion}},
        {"hex", {HexView}},
        {"printing", {Print, PrintPreview, PrintSetup, PageLayout}},
        {"windows", {{NewWindow, SplitWindow}, NextPane, PreviousPane,
                     {ToggleWindowMark, ClearAllWindowMarks}}},
        {"cabinets", {Cabinet, {ChangeCabinet, Fonts}, CabinetKeywords, FilterPage, FileListPage,
                      FileList}},
        {"customize", {Customize, KeyAssignments, ToolbarPage, MousePage}},
        {"tools", {Explorer, Run, kUserToolCommands, UserToolPage}},
        {"operations", {{RecordOperations, LoadOperations}}},
        {"tags", {{HtmlCharacter, HtmlOrderedList}, {HtmlPage, HtmlClearTags},
                  {HtmlFrameArea, HtmlRepeat}, HtmlTitlePage, HtmlColorPage}},
        {"visual", {VisualEditor, VisualPage, VisualCommonSetting}},
        {"help", {UsingHelp, ContextHelp, Help}},
    };
    // clang-format on
}

}  // namespace

const char* HelpTopic(int context) {
    const Cmd id{context - HelpContext(0)};
    // The first match wins, so the order of the topics matters. The first frequently used
    // directory is in "settings" and also in the range under "opening"; the Directory page gets
    // its own help only because "settings" comes first.
    for (const Topic& topic : Topics()) {
        if (std::ranges::any_of(
                topic.ids, [id](const Ids& ids) { return ids.range.IndexOf(id).has_value(); })) {
            // The list of topics is a temporary, but the anchor is a string literal and outlives
            // it.
            return topic.anchor;
        }
    }
    return "contents";
}
