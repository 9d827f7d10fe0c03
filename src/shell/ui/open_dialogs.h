// The dialogs through which documents are opened, created and named.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/file_format.h"
#include "shell/model/file_kind.h"

struct OpenChoice {
    std::vector<std::string> paths;  // at most ten; none for Cancel
    FileKind kind = FileKind::Auto;
    TextCode code = TextCode::Auto;
    bool readOnly = false;
};

OpenChoice DoOpenDialog();

// The New dialog. Nothing for Cancel.
std::optional<FileKind> AskNewDocumentKind();
