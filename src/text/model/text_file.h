// Reading the file of a document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file_format.h"
#include "base/language.h"

// What a document lacks of its file, which saving over the file would destroy.
enum class FileLoss {
    None,
    Cut,         // the file was cut short, or the page dropped text or links
    LineEnds,    // they are mixed, or the clean-up took them
    Characters,  // some could not be read as they are
};

struct LoadedFile {
    std::string bytes;
    FileFormat format;
    FileLoss loss = FileLoss::None;
    std::optional<Message> warning;
    std::optional<Message> error;  // then there is no document
};

// Converts the file when it needs it and is small enough, and cleans it.
LoadedFile LoadTextFile(const std::string& path, TextCode requested);
LoadedFile LoadBinaryFile(const std::string& path);

// Turns each NUL into a blank and drops each CR without its LF. As the second byte of a pair, a NUL
// stays and such a CR becomes a blank. A lead byte before a CR LF or at the end is a character of
// some other code, and stays. Returns whether any byte changed.
bool CleanLoadedText(std::string& text);
// Whether the last byte leads a pair. `bytes` starts on a character.
bool EndsInsidePair(std::string_view bytes);

// What Save As offers as the name of an untitled document, without an extension.
std::string FileNameFromTitle(std::string_view title);
