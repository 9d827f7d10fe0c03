// Reading the file of a visual page.
#pragma once

#include <string>

#include "text/model/text_file.h"

// A page reads at most so many bytes of its file, as Shift JIS with CR LF.
inline constexpr std::size_t kMaxHtmlFileSize = 9'744;

// The file as Shift JIS with CR LF, of which a page can take `kMaxHtmlFileSize` bytes.
LoadedFile LoadHtmlFile(const std::string& path, TextCode requested);
