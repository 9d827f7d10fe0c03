// How the frequently used directories are named in menus and tool tips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A path of more than 30 bytes keeps only its start and its end.
std::string ShortenDirectory(std::string_view path);

// The menu texts of `g_frequentDirs`, numbered on from the recent files.
std::vector<std::string> FrequentDirMenuLabels();
