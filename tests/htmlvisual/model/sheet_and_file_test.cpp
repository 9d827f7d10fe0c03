/*
 * Checks how several pages share a printed sheet and what loading a file refuses or reports. The
 * sheet cases work on plain numbers; the file cases write real files into a temporary folder and
 * look at the bytes, the error and the loss that come back.
 */
#include <gtest/gtest.h>

#include "htmlvisual/model/html_file.h"
#include "htmlvisual/model/sheet_layout.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

TEST(VisualSheets, PagesShareThePaper) {
    const PageArea four = CalcPageArea({.pagesAcross = 2, .pagesDown = 2});
    EXPECT_EQ(std::pair(four.width, four.height), std::pair(850, 1285));
    EXPECT_EQ(CalcPageArea({.pagesAcross = 20}).width, 100);
}

TEST(VisualSheets, EveryPageHasItsPlace) {
    const struct {
        int across;
        int order;
        int pages;
        // One character a slot, row by row, sheet after sheet. Order 2 fills columns first: with
        // three across, sheet one reads 135 over 246.
        std::string places;
    } cases[] = {{2, 0, 5, "12345---"}, {2, 1, 4, "1234"},         {2, 2, 5, "13245---"},
                 {2, 2, 6, "13245-6-"}, {3, 2, 9, "13524679-8--"}, {2, 2, 0, ""}};
    for (const auto& [across, order, pages, expected] : cases) {
        const CPageLayoutDefaults sheet{.pagesAcross = across, .pagesDown = 2, .pageOrder = order};
        std::string places;
        for (int slot = 0; slot < CountSheets(sheet, pages) * across * 2; ++slot) {
            const auto page = MapPrintPageIndex(sheet, pages, slot);
            places += page ? std::to_string(*page + 1) : "-";
        }
        EXPECT_EQ(places, expected);
    }
}

TEST(VisualFile, TheSizeLimitCountsTheConvertedText) {
    const TempDir dir;
    const auto load = [&](const std::string& bytes) {
        return LoadHtmlFile(dir.Write("a.html", bytes), TextCode::Auto);
    };
    EXPECT_EQ(load(Repeat("a", 9'744)).bytes.size(), 9'744U);
    EXPECT_EQ(load(Repeat("a", 9'745)).error, Str::TooLargeForVisual);
    // Each LF becomes CRLF, so 6,498 bytes grow to 9,747, three over the limit.
    EXPECT_EQ(load(Repeat("a\n", 3'249)).error, Str::TooLargeForVisual);

    // The escapes around each kana make nine bytes a pair, 27,000 in the file, but three in
    // Shift_JIS, and 9,000 fit.
    const std::string text = Repeat("あa", 3'000);
    EXPECT_EQ(load(Iconv(text, "UTF-8", "ISO-2022-JP")).bytes, Sjis(text));
    EXPECT_EQ(LoadHtmlFile(dir.Path("missing"), TextCode::Auto).error, Str::FailedToOpen);
}

TEST(VisualFile, APageThatBlanksBytesOfItsFileIsNotWhole) {
    const TempDir dir;
    const std::pair<std::string, FileLoss> cases[] = {
        {"<BODY>a\r\nb", FileLoss::None},
        {std::string("<BODY>a\0b", 9), FileLoss::Characters},
        {"<BODY>a\rb\r\n", FileLoss::Characters},
    };
    for (const auto& [bytes, loss] : cases) {
        EXPECT_EQ(LoadHtmlFile(dir.Write("a.html", bytes), TextCode::Auto).loss, loss);
    }
}

}  // namespace
