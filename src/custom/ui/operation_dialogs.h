// The dialogs that save, load and select operation files.
#pragma once

#include <optional>
#include <string>

#include "shell/model/key_stroke.h"

struct OperationsToSave {
    std::string name;
    std::string comment;
    std::optional<KeyStroke> key;  // free, once the keys of a replaced file are gone
    bool replaces = false;
};

struct OperationsToLoad {
    std::string name;
    bool play = false;
};

// Each gives nothing for Cancel.
std::optional<OperationsToSave> AskToSaveOperations();
// This dialog also deletes files, and then gives nothing.
std::optional<OperationsToLoad> AskToLoadOperations(const std::string& currentName);
std::optional<std::string> SelectOperation();
