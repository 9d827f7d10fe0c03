/*
 * Makes menu texts for the frequent directories, shortening long paths without splitting a UTF-8
 * character.
 */
#include "shell/model/frequent_dirs.h"

#include <algorithm>

#include "base/paths.h"
#include "shell/model/settings.h"

namespace {

constexpr std::size_t kMaxWholeLength = 30;
constexpr std::size_t kHeadLength = 3;
constexpr std::size_t kTailLength = 24;
// With four directories, the last then has the number 10 and the mnemonic 0.
constexpr int kMaxFirstNumber = 7;

bool IsUtf8Continuation(char c) {
    return (c & 0xC0) == 0x80;
}

std::string FormatDirMenuLabel(std::string_view path, int number) {
    std::string label = '&' + std::to_string(number % 10) + ' ';
    // A doubled "&" shows as one in a menu instead of marking a mnemonic.
    for (const char c : ShortenDirectory(path)) label.append(c == '&' ? 2 : 1, c);
    return label;
}

}  // namespace

std::string ShortenDirectory(std::string_view path) {
    if (path.size() <= kMaxWholeLength) return std::string(path);
    std::size_t head = kHeadLength;
    while (head > 0 && IsUtf8Continuation(path[head])) --head;
    // An ASCII path of 40 bytes becomes 3 + 3 + 24 = 30 bytes. Past `kMaxPath` the tail is empty,
    // leaving the head and the dots. The cuts move outwards to character borders, so the result
    // can only get shorter.
    std::size_t tail = path.size() > kMaxPath ? path.size() : path.size() - kTailLength;
    while (tail < path.size() && IsUtf8Continuation(path[tail])) ++tail;
    return std::string(path.substr(0, head)) + "..." + std::string(path.substr(tail));
}

std::vector<std::string> FrequentDirMenuLabels() {
    std::vector<std::string> labels;
    // Four recent files make the first number 5; nine would make it 10, which is lowered to 7.
    // Empty entries use up no number.
    int number = std::min(g_recentFileListCount + 1, kMaxFirstNumber);
    for (const std::string& path : g_frequentDirs) {
        if (!path.empty()) labels.push_back(FormatDirMenuLabel(path, number++));
    }
    return labels;
}
