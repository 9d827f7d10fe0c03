#include "text/model/jump_target.h"

#include <algorithm>
#include <cstdlib>

#include "base/ascii.h"
#include "base/range.h"

namespace {

constexpr std::size_t kMaxLineText = 6;
constexpr Range kLineNumbers{-99'999, 999'999};
constexpr std::size_t kMaxOffsetText = 10;

}  // namespace

std::optional<int> ParseJumpLine(const std::string& text) {
    if (text.size() > kMaxLineText) return std::nullopt;
    const int line = std::atoi(text.c_str()) - 1;
    return IsJumpLine(line) ? std::optional(line) : std::nullopt;
}

bool IsJumpLine(int line) {
    return line != -1 && Range{kLineNumbers.min - 1, kLineNumbers.max - 1}.Contains(line);
}

std::optional<int> ParseJumpOffset(const std::string& text) {
    if (text.empty() || text.size() > kMaxOffsetText) return std::nullopt;
    char* end = nullptr;
    const long long offset =
        std::strtoll(text.c_str(), &end, StartsWithNoCase(text, "0x") ? 16 : 10);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return static_cast<int>(std::clamp<long long>(offset, kAnyValue.min, kAnyValue.max));
}

std::optional<int> RowOfJumpLine(const RowIndex& rows, int line, LineCounting counting) {
    const int row = counting == LineCounting::TextLines ? rows.RowOfTextLine(line) : line;
    return line >= 0 && row < rows.RowCount() ? std::optional(row) : std::nullopt;
}
