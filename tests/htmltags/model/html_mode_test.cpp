/*
 * Checks how HTML mode corrects loaded values and what it saves, then the conversion between
 * points and HTML sizes and the lookup of colour names.
 */
#include "htmltags/model/html_mode.h"

#include <gmock/gmock.h>

#include "htmltags/model/html_values.h"
#include "shell/model/profile.h"
#include "support/temp_dir.h"

namespace {

TEST(HtmlMode, CorrectsValuesAndWritesOnlyItsOwnKeysBack) {
    const TempDir dir;
    g_profile.Load(dir.Write("varno.INI",
                             "[HtmlMode]\nTabWidth=20\nDisplayTab=7\nEnterColor=17\nWordWrap=9\n"
                             "DefaultFontNo=4\nMeasureType=5\nHScrollUnit=200\nDlgFontPoint=29\n"));
    CHtmlMode mode;
    mode.LoadSettings();
    EXPECT_EQ(mode.TabWidthTenthMm(), 200);
    // The limit of 40 holds in memory only: the file written below still says 200.
    EXPECT_EQ(mode.hScrollUnit, 40);
    EXPECT_EQ(mode.dlgFontPoint, 29);

    mode.displayEnter = 0;
    mode.SaveSettings();
    ASSERT_EQ(g_profile.Save(), std::nullopt);
    std::string written = dir.Read("varno.INI");
    std::erase(written, '\r');
    // Keys already in the file keep their places and missing ones follow. DisplayTab, EnterColor
    // and MeasureType come back corrected, while WordWrap=9 stays as it was.
    EXPECT_EQ(written,
              "[HtmlMode]\nTabWidth=20\nDisplayTab=1\nEnterColor=2\nWordWrap=9\nDefaultFontNo=4\n"
              "MeasureType=1\nHScrollUnit=200\nDlgFontPoint=29\nDisplayEnter=0\nTabColor=16\n"
              "FreeCursor=1\nDefaultFontPoint=11\nDlgFontNo=4\nRVLeftMarginLM=20\n"
              "RVTopMarginLM=20\nDisplayCursorPosition=0\nPageBorderColor=4\nPageNumberColor=13\n"
              "DetailScale=0\nTransparent=0\n");
}

TEST(HtmlValues, SizesRoundUpToTheNextOfSeven) {
    // Sizes 1 to 7 stand for 6, 8, 11, 12, 15, 18 and 28 points, so 13 goes up to 15, size 5, and
    // anything above 28 stays at 7.
    const std::pair<int, int> sizeOfPoints[] = {{-1, 1}, {6, 1},  {7, 2},  {9, 3},  {11, 3},
                                                {12, 4}, {13, 5}, {18, 6}, {19, 7}, {100, 7}};
    for (const auto& [points, size] : sizeOfPoints) EXPECT_EQ(PointsToHtmlSize(points), size);
    std::vector<int> points;
    for (int size = 0; size <= 8; ++size) points.push_back(HtmlSizeToPoints(size));
    // Sizes 0 and 8 are out of range and give 11 points, like size 3.
    EXPECT_THAT(points, testing::ElementsAre(11, 6, 8, 11, 12, 15, 18, 28, 11));
}

TEST(HtmlValues, ColorNamesMatchWholeAndInAnyCase) {
    EXPECT_EQ(ColorFromHtmlName("LIME"), Rgb(0, 255, 0));
    EXPECT_EQ(ColorFromHtmlName("green"), Rgb(0, 128, 0));
    EXPECT_EQ(ColorFromHtmlName("Silver"), Rgb(192, 192, 192));
    // A known name followed by more letters is no match.
    EXPECT_EQ(ColorFromHtmlName("greenish"), std::nullopt);
}

}  // namespace
