/*
 * Loads the input as the settings section of a profile, reads the settings, window placement and
 * HTML mode, checks the tab stops and saves.
 */
#include "fuzz.h"
#include "htmltags/model/html_mode.h"
#include "shell/model/profile.h"
#include "shell/model/settings.h"

void Fuzz(std::string_view input) {
    g_profile.Load(Scratch().Write("settings", "[Settings]\n" + std::string(input)));
    LoadSettings();
    LoadWindowPlacement();
    g_htmlMode.LoadSettings();
    Require(g_tabStops.empty() || AreValidTabStops(g_tabStops), "the tab stops are valid");
    SaveSettings();
    g_htmlMode.SaveSettings();
}
