// Reading the file of a visual page.
#pragma once

#include <string>

#include "text/model/text_file.h"

// The file as Shift JIS with CR LF, of which a page can take 9,744 bytes.
LoadedFile LoadHtmlFile(const std::string& path, TextCode requested);
