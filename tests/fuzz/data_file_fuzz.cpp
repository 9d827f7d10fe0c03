/*
 * Loads the input as a data file into the four registered global blocks and, if they accept it,
 * requires that they can be saved over the same path and loaded again.
 */
#include "fuzz.h"
#include "shell/model/data_file.h"
#include "text/model/extract_settings.h"
#include "text/model/find_context.h"
#include "text/model/free_conversion.h"
#include "text/model/print_layout.h"

void Fuzz(std::string_view input) {
    g_programDataFile.Register(DataSlot::PrintLayout, g_printLayout);
    g_programDataFile.Register(DataSlot::SearchContext, g_findContext);
    g_programDataFile.Register(DataSlot::ExtractLines, g_extractSettings);
    g_programDataFile.Register(DataSlot::FreeConversion, g_freeConversion);

    const std::string path = Scratch().Write("data", WithOwnLength(input));
    // A true result means failure, so a refused input ends here.
    if (g_programDataFile.Load(path) || g_programDataFile.Save(path)) return;
    Require(!g_programDataFile.Load(path), "what was read can be written and read again");
}
