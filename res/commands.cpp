/*
 * Builds one table of command rows and finds rows in it by id. The first call of AllCommands joins
 * the editor and HTML rows, adds a generated row for each id of three ranges and sorts the whole;
 * later calls, also those through FindCommandInfo, share that table.
 */
#include "res/commands.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "res/command_rows.h"

namespace {

// The row of every id in a range; "#" stands for the id's number in it, from 1.
struct RangeRow {
    CommandRange range;
    Phrase text;
    Phrase prompt;
    const char* icon;
};

constexpr RangeRow kRangeRows[] = {
    {kRecentFileCommands,
     {"Recent File", "最近使ったファイル"},
     {"Open this document", "この文書を開きます"},
     nullptr},
    {kFrequentDirCommands,
     {"Frequently Used Directory", "よく使うディレクトリ"},
     {"Open a document in this directory\nOpen Directory #",
      "このディレクトリの文書を開きます\nディレクトリ # を開く"},
     "directory_#"},
    {kUserToolCommands,
     {"User Tool#", "ユーザーツール#"},
     {"Run this user tool\nUser Tool#", "このユーザーツールを実行します\nユーザーツール#"},
     "user_tool_#"},
};

class CommandTable {
public:
    CommandTable() {
        for (const auto rows : {EditorCommandRows(), HtmlCommandRows()})
            rows_.insert(rows_.end(), rows.begin(), rows.end());
        for (const RangeRow& row : kRangeRows) {
            // The index counts from 0 and the shown number from 1, so the first user tool gets
            // "User Tool1" and the icon "user_tool_1".
            for (int i = 0; i < row.range.count; ++i) {
                rows_.push_back({row.range[i], Numbered(row.text, i + 1),
                                 Numbered(row.prompt, i + 1), Numbered(row.icon, i + 1)});
            }
        }
        // FindCommandInfo searches by halves and would miss rows if they were not in this order.
        std::ranges::sort(rows_, {}, &CommandInfo::id);
    }

    std::span<const CommandInfo> Rows() const { return rows_; }

private:
    // Replaces the first "#" only: "directory_#" with 3 gives "directory_3". A null pattern stays
    // null, and one without "#" is returned as it is, with no copy in texts_.
    const char* Numbered(const char* pattern, int number) {
        if (pattern == nullptr) return nullptr;
        std::string text = pattern;
        const size_t at = text.find('#');
        if (at == std::string::npos) return pattern;
        return texts_.emplace_back(text.replace(at, 1, std::to_string(number))).c_str();
    }
    Phrase Numbered(Phrase pattern, int number) {
        return {Numbered(pattern.english, number), Numbered(pattern.japanese, number)};
    }

    std::vector<CommandInfo> rows_;  // by id
    std::deque<std::string> texts_;  // a deque, because the rows point into it
};

}  // namespace

std::span<const CommandInfo> AllCommands() {
    static const CommandTable table;
    return table.Rows();
}

const CommandInfo* FindCommandInfo(Cmd id) {
    const auto rows = AllCommands();
    const auto row = std::ranges::lower_bound(rows, id, {}, &CommandInfo::id);
    // For an id without a row, the search stops at the next higher id or at the end, so both must
    // be ruled out.
    return row != rows.end() && row->id == id ? &*row : nullptr;
}
