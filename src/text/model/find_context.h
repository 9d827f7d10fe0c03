// What the searches remember from one to the next, and through the data file from run to run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/model/data_block.h"
#include "text/model/match_options.h"

inline constexpr std::size_t kMaxHistoryEntries = 20;

// Each history has its most recent entry first, and no empty or repeated entry. The find and
// replace strings are document text; the file patterns are paths.
class CFindContext : public DataBlock {
public:
    using History = std::vector<std::string>;

    const History& FindHistory() const { return find_; }
    const History& ReplaceHistory() const { return replace_; }
    const History& PatternHistory() const { return patterns_; }

    // Returns the new count, or 0 for an empty text. The caller refills the toolbar's find box.
    int AddFindString(std::string_view text);
    void AddReplaceString(std::string_view text);
    // A pattern longer than `kMaxPath` is not kept.
    void AddPattern(std::string_view pattern);

    // The block runs from the three counts through the three lists.
    void Save(ByteWriter& writer) const override;
    void Validate(ByteReader& reader, IntWidth width) const override;
    void Load(ByteReader& reader, IntWidth width) override;

    MatchOptions options;
    bool subdirectories = true;
    SearchDirection direction = SearchDirection::Down;  // as last chosen in the Find dialog

private:
    History find_;
    History replace_;
    History patterns_;
};

extern CFindContext g_findContext;

// The most recent entry, or an empty text.
inline std::string NewestEntry(const CFindContext::History& history) {
    return history.empty() ? std::string() : history.front();
}
