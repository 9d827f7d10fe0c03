/*
 * Loads the input as a macro file, lists the macro files, and checks that a loaded recording's
 * count matches its records.
 */
#include "custom/model/operation_files.h"
#include "fuzz.h"
#include "shell/model/program_paths.h"

void Fuzz(std::string_view input) {
    g_ownFilesDirectory = Scratch().Path();
    const std::optional<Recording> recording = LoadMacroFile(Scratch().Write("a.mac", input));
    ListMacroFiles();
    Require(!recording || std::ssize(recording->Records()) == recording->Count(),
            "the count is true");
}
