#include "shell/model/recent_files.h"

#include <algorithm>

#include "base/paths.h"
#include "shell/model/profile.h"
#include "shell/model/settings.h"

namespace {

constexpr std::string_view kSection = "Recent File List";

std::string KeyOf(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

// Leaves out folders from the left, never a part of the name.
std::string Abbreviate(const std::string& path) {
    constexpr std::size_t kWidth = 40;
    if (DirectoryOf(path) == CurrentDirectory()) return GetFileNameWithExt(path);
    if (path.size() <= kWidth) return path;
    const std::size_t cut = std::min(path.find('/', path.size() - kWidth), path.rfind('/'));
    return cut == std::string::npos ? path : "..." + path.substr(cut);
}

}  // namespace

void RecentFiles::Load(int capacity) {
    capacity_ = static_cast<std::size_t>(capacity);
    paths_.clear();
    for (std::size_t i = 0; i < capacity_; ++i) {
        const std::string path = g_profile.GetString(kSection, KeyOf(i)).value_or("");
        if (!path.empty()) paths_.push_back(path);
    }
}

void RecentFiles::Save() const {
    for (std::size_t i = 0; i < kRecentFileListCountRange.max; ++i) {
        if (i < paths_.size()) {
            g_profile.SetString(kSection, KeyOf(i), paths_[i]);
        } else {
            g_profile.RemoveKey(kSection, KeyOf(i));
        }
    }
}

void RecentFiles::Add(const std::string& path) {
    Remove(path);
    paths_.insert(paths_.begin(), path);
    paths_.resize(std::min(paths_.size(), capacity_));
}

void RecentFiles::Remove(const std::string& path) {
    std::erase(paths_, path);
}

std::vector<std::string> RecentFiles::MenuLabels() const {
    std::vector<std::string> labels;
    for (const std::string& path : paths_) {
        const std::size_t number = labels.size() + 1;
        std::string label = (number < 10 ? "&" : "") + std::to_string(number) + ' ';
        if (number == 10) label = "1&0 ";
        for (const char c : Abbreviate(path)) label.append(c == '&' ? 2 : 1, c);
        labels.push_back(label);
    }
    return labels;
}
