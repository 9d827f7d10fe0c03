// The current cabinet: a named set of settings and open documents, kept in `g_cabinetPath`.
// Reopening and closing the documents is the windows' part.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/language.h"
#include "shell/model/cabinet_file.h"
#include "shell/model/cabinet_settings.h"
#include "shell/model/keyword_tables.h"

struct CabinetReading {
    std::optional<CabinetFile> file;
    std::optional<Message> failure;  // why there is no file, unless it simply does not exist
};

// Reads and checks a cabinet without taking anything from it.
CabinetReading ReadCabinet(const std::string& path);

// Only the user's own saves write over a file that could not be read as a cabinet: the others
// leave it as it is, byte for byte.
enum class CabinetSaving { Automatic, OnPurpose };

// The numbers are stored in operation files; the first three are those of `DocumentType`.
enum class NewCabinetKind : int { Normal = 0, C = 1, Cpp = 2, CopyOfCurrent = 3 };

class CCabinet {
public:
    CCabinet() { ResetSettings(DocumentType::Normal); }

    // What the whole program reads and the Cabinet sheet edits.
    CabinetSettings live;
    // What the file receives.
    CabinetSettings saved;
    // The filter last chosen in a file dialog, from 0.
    int filterIndex = 0;

    void ResetSettings(DocumentType type);
    // Only `Save` brings it to the file.
    void Commit() { saved = live; }

    // Takes the settings of `g_cabinetPath`. Without a file in the result nothing has changed.
    CabinetReading Load();
    // Both return the message of their failure, which leaves the file and the cabinet as they were.
    [[nodiscard]] std::optional<Message> Save(std::span<const CabinetDocument> documents,
                                              CabinetSaving saving = CabinetSaving::Automatic);
    // Makes a new file the current cabinet; only a copy takes `documents`. Asking before an
    // existing file is replaced (`Str::ReplaceCabinet`) is the caller's part.
    [[nodiscard]] std::optional<Message> Create(const std::string& path, NewCabinetKind kind,
                                                std::span<const CabinetDocument> documents);

    // The live filters as "name|pattern|name|pattern||", in code-page bytes.
    std::string GetFilterString(DocumentType type) const;

private:
    // Written only on purpose: a file that `Load` found but could not take.
    std::string unreadPath_;
};

extern CCabinet g_cabinet;
