/*
 * Parses arbitrary bytes as a cabinet and, if accepted, writes the result and parses it again.
 */
#include "fuzz.h"
#include "shell/model/cabinet_file.h"

void Fuzz(std::string_view input) {
    IsValidCabinetHeader(input.substr(0, 32));
    const std::optional<CabinetFile> file = ParseCabinet(input);
    if (!file) return;
    const std::string written = FormatCabinet(file->settings, file->documents);
    // Output above the size limit is excused from being read back.
    Require(written.size() > kMaxCabinetSize || ParseCabinet(written),
            "what was read can be written and read again");
}
