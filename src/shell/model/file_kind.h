// What a file is opened as.
#pragma once

#include <string>

enum class FileKind { Auto, Text, Binary, Html, HtmlVisual, Cabinet };

// Text, binary, HTML or cabinet, by the file's first 32 bytes. What cannot be read is text.
FileKind DetectFileKind(const std::string& path);

// The kind of a recent or listed file: its name decides, unless Ctrl or Shift is held.
FileKind KindByName(const std::string& path, bool ctrl, bool shift);
