#include "shell/model/tool_output.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/code_page.h"

namespace {

// Eight bytes at a time: nearly all output is ASCII.
std::size_t AsciiPrefix(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0) break;
    }
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0x80) == 0) ++at;
    return at;
}

void BlankNuls(std::string& text) {
    for (auto nul = text.find('\0'); nul != std::string::npos; nul = text.find('\0', nul)) {
        text[nul] = ' ';
    }
}

std::string Judged(std::string_view line) {
    return IsWellFormedUtf8(line) ? EncodeUtf8(line) : std::string(line);
}

// The length of an unfinished UTF-8 character at the end, which may yet be completed.
std::size_t UnfinishedUtf8(std::string_view text) {
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if (byte < 0x80) return 0;
        if (byte < 0xC0) continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return length > back ? back : 0;
    }
    return 0;
}

// A run of lead bytes starts at a character, so an odd one ends in half a pair.
std::size_t HalfPair(std::string_view text) {
    const auto run =
        std::find_if_not(text.rbegin(), text.rend(), IsShiftJisLeadByte) - text.rbegin();
    return run % 2 == 1 ? 1 : 0;
}

}  // namespace

std::string ToolOutputFilter::Convert(std::string_view piece) {
    std::string result;
    result.reserve(piece.size() + piece.size() / 16);
    if (afterCr_ && piece.starts_with('\n')) {
        piece.remove_prefix(1);
        afterCr_ = false;
    }
    if (!piece.empty()) afterCr_ = piece.ends_with('\r');

    // Searching for one byte at a time is many times faster than testing each for all three.
    std::size_t cr = piece.find('\r');
    std::size_t lf = piece.find('\n');
    for (std::size_t start = 0; start < piece.size();) {
        const std::size_t end = std::min(cr, lf);
        Hold(piece.substr(start, end - start), result);
        if (end == std::string_view::npos) break;
        // A line that is ASCII throughout has gone already.
        if (judging_) result += Finish();
        result += "\r\n";
        start = end + (piece.substr(end).starts_with("\r\n") ? 2 : 1);
        if (cr < start) cr = piece.find('\r', start);
        if (lf < start) lf = piece.find('\n', start);
    }
    BlankNuls(result);
    return result;
}

// ASCII before the first other byte of a line is the same in every code page, and goes at once.
void ToolOutputFilter::Hold(std::string_view text, std::string& result) {
    if (!judging_) {
        const std::size_t ascii = AsciiPrefix(text);
        result += text.substr(0, ascii);
        text.remove_prefix(ascii);
        judging_ = !text.empty();
    }
    held_ += text;
    while (held_.size() >= kLongestJudgedLine) JudgeLongLine(result);
}

// The part ends at the same place of the line whatever the pieces were, and never inside a
// character of the way it is read.
void ToolOutputFilter::JudgeLongLine(std::string& result) {
    std::string_view part = std::string_view(held_).substr(0, kLongestJudgedLine);
    std::size_t kept = UnfinishedUtf8(part);
    if (IsWellFormedUtf8(part.substr(0, part.size() - kept))) {
        result += EncodeUtf8(part.substr(0, part.size() - kept));
    } else {
        kept = HalfPair(part);
        result += part.substr(0, part.size() - kept);
    }
    held_.erase(0, part.size() - kept);
}

std::string ToolOutputFilter::Finish() {
    judging_ = false;
    std::string line = Judged(std::exchange(held_, {}));
    BlankNuls(line);
    return line;
}
