// The files that were last opened or saved, newest first; section "Recent File List".
#pragma once

#include <string>
#include <vector>

class RecentFiles {
public:
    // The list keeps this length until the program ends.
    void Load(int capacity);
    void Save() const;

    const std::vector<std::string>& Paths() const { return paths_; }
    void Add(const std::string& path);
    void Remove(const std::string& path);

    // The menu texts. A file in the current directory goes by its name alone.
    std::vector<std::string> MenuLabels() const;

private:
    std::vector<std::string> paths_;
    std::size_t capacity_ = 0;
};
