/*
 * Loads a profile named varno-ja.INI and checks the faces, measure and word wrap that HTML mode
 * takes from it.
 */
#include <gtest/gtest.h>

#include "htmltags/model/html_mode.h"
#include "shell/model/profile.h"
#include "support/temp_dir.h"

namespace {

TEST(HtmlModeInJapanese, HasItsOwnDefaultsAndLimits) {
    const TempDir dir;
    g_profile.Load(
        dir.Write("varno-ja.INI", "[HtmlMode]\nDefaultFontNo=4\nDlgFontNo=3\nMeasureType=5\n"));
    CHtmlMode mode;
    mode.LoadSettings();
    EXPECT_EQ(mode.DefaultFace(), TableFace::Mincho);
    EXPECT_EQ(mode.DialogFace(), TableFace::StandardGothic);
    EXPECT_FALSE(mode.UsesInches());
    // The file has no WordWrap key, so this is the default.
    EXPECT_EQ(mode.wordWrap, 0);
}

}  // namespace
