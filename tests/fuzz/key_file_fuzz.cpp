/*
 * Loads the input as a key file and, when that succeeds, formats its listing.
 */
#include "fuzz.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/program_paths.h"

void Fuzz(std::string_view input) {
    g_keyFilePath = Scratch().Write("keys", WithOwnLength(input));
    CKeyAssignTable table;
    if (!table.Load()) table.FormatListing({});
}
