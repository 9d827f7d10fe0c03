/*
 * Checks the defaults and settings that differ in Japanese mode, with expected texts converted to
 * Shift-JIS by Sjis. Settings take a round trip through the global g_profile.
 */
#include <gmock/gmock.h>

#include "shell/model/cabinet.h"
#include "shell/model/file_kind.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/profile.h"
#include "shell/model/settings.h"
#include "support/bytes.h"

namespace {

TEST(JapaneseShellTest, KeepsTheKeysThatTheEnglishModeFixes) {
    g_profile.SetInt("Settings", "GlobalFindCodeDecision", 3);
    // Loading takes the 3 from the profile; saving then writes the column string back into it.
    LoadSettings();
    SaveSettings();
    EXPECT_EQ(g_globalFindCodeDecision, 3);
    EXPECT_EQ(g_profile.GetString("Settings", "ColumnOutString"),
              Sjis("、。，．）］｝」』),.]}｡｣､･ﾞﾟ"));
}

TEST(JapaneseShellTest, TheCabinetStartsInShiftJis) {
    EXPECT_TRUE(g_cabinet.live.form.font.IsShiftJis());
    EXPECT_EQ(g_cabinet.live.filters[0].front().name, Sjis("テキスト(*.txt)"));
}

TEST(JapaneseShellTest, ListedNamesLoseTheirMnemonicsAndFillThirtyColumns) {
    // The name takes four bytes in Shift-JIS, so 26 spaces fill it up to 30.
    EXPECT_THAT(g_keyAssignTable.FormatListing({}),
                testing::HasSubstr(Sjis("\n開く" + Repeat(" ", 26) + "Ctrl+O  \r\n")));
}

TEST(JapaneseShellTest, CtrlAndShiftOpenAListedFileInTheVisualEditor) {
    // With both keys a text file becomes HtmlVisual here, where English mode keeps it as text.
    EXPECT_EQ(KindByName("notes.txt", true, true), FileKind::HtmlVisual);
}

}  // namespace
