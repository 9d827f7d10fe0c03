#include "text/model/find_context.h"

#include <algorithm>
#include <array>

#include "base/code_page.h"
#include "base/paths.h"

CFindContext g_findContext;

namespace {

using History = CFindContext::History;

constexpr int kMatchCaseBit = 1;
constexpr int kFoldWidthBit = 2;
constexpr int kRegularExpressionBit = 4;
constexpr std::size_t kReservedBytes = 52;

// `text` is a copy because the caller may pass an entry of this very history.
void PutFirst(History& history, std::string text) {
    if (text.empty()) return;
    std::erase(history, text);
    history.insert(history.begin(), std::move(text));
    if (history.size() > kMaxHistoryEntries) history.pop_back();
}

History ReadHistory(ByteReader& reader, int count, std::size_t maxLength) {
    reader.Require(count >= 0 && static_cast<std::size_t>(count) <= kMaxHistoryEntries);
    History history;
    for (int i = 0; i < count && reader.Ok(); ++i) {
        const std::string_view entry = reader.CString(maxLength);
        if (!entry.empty() && std::ranges::count(history, entry) == 0) history.emplace_back(entry);
    }
    return history;
}

}  // namespace

int CFindContext::AddFindString(std::string_view text) {
    if (text.empty()) return 0;
    PutFirst(find_, std::string(CutAtCharacter(text, kMaxFindLength)));
    return static_cast<int>(find_.size());
}

void CFindContext::AddReplaceString(std::string_view text) {
    PutFirst(replace_, std::string(CutAtCharacter(text, kMaxFindLength)));
}

void CFindContext::AddPattern(std::string_view pattern) {
    if (pattern.size() <= kMaxPath) PutFirst(patterns_, std::string(pattern));
}

void CFindContext::Save(ByteWriter& writer) const {
    const std::array histories = {&find_, &replace_, &patterns_};
    for (const History* history : histories) writer.Count(history->size());
    writer.I32((options.matchCase ? kMatchCaseBit : 0) |
               (options.widthDistinction ? 0 : kFoldWidthBit) |
               (options.regularExpression ? kRegularExpressionBit : 0));
    writer.I32(subdirectories).I32(static_cast<int>(direction)).Zeros(kReservedBytes);
    for (const History* history : histories) {
        for (const std::string& entry : *history) writer.CString(entry);
    }
}

void CFindContext::Validate(ByteReader& reader, IntWidth width) const {
    CFindContext().Load(reader, width);
}

void CFindContext::Load(ByteReader& reader, IntWidth width) {
    const int findCount = reader.Int(width);
    const int replaceCount = reader.Int(width);
    const int patternCount = reader.Int(width);
    const int bits = reader.Int(width);
    options = {.matchCase = (bits & kMatchCaseBit) != 0,
               .regularExpression = (bits & kRegularExpressionBit) != 0,
               .widthDistinction = (bits & kFoldWidthBit) == 0};
    subdirectories = reader.Int(width) != 0;
    direction = StoredDirection(reader.Int(width));
    reader.Skip(kReservedBytes);
    find_ = ReadHistory(reader, findCount, kMaxFindLength);
    replace_ = ReadHistory(reader, replaceCount, kMaxFindLength);
    patterns_ = ReadHistory(reader, patternCount, kMaxPath);
}
