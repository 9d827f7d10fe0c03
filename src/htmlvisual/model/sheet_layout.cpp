/*
 * Splits the printable part of a sheet into equal pages, turns their size into layout settings for
 * the screen, and maps places on printed sheets to pages. Page sizes stay in 0.1 mm until
 * ScreenLayoutSettings converts them to pixels. A sheet needs at least one page across and one
 * down, since these counts serve as divisors.
 */
#include "htmlvisual/model/sheet_layout.h"

#include <algorithm>

#include "base/units.h"

namespace {

constexpr int kSmallestPage = 100;

int PageLength(int printable, int gap, int pages) {
    // Three pages have two gaps between them: 2000 with gaps of 100 leaves 1800, or 600 for each
    // page.
    return std::max((printable - gap * (pages - 1)) / pages, kSmallestPage);
}

int PagesOnSheet(const CPageLayoutDefaults& sheet) {
    return sheet.pagesAcross * sheet.pagesDown;
}

}  // namespace

PageArea CalcPageArea(const CPageLayoutDefaults& sheet) {
    return {PageLength(sheet.paperWidth - sheet.leftMargin - sheet.rightMargin, sheet.horizontalGap,
                       sheet.pagesAcross),
            PageLength(sheet.paperHeight - sheet.topMargin - sheet.bottomMargin, sheet.verticalGap,
                       sheet.pagesDown)};
}

HtwLayoutSettings ScreenLayoutSettings(const CPageLayoutDefaults& sheet, const CHtmlMode& mode) {
    const PageArea page = CalcPageArea(sheet);
    return {
        .pixelsPerInchX = g_screenPixelsPerInchX,
        .pixelsPerInchY = g_screenPixelsPerInchY,
        .pageWidth = TenthMmToDevice(g_screenPixelsPerInchX, page.width),
        .pageHeight = TenthMmToDevice(g_screenPixelsPerInchY, page.height),
        .tabWidth = std::max(TenthMmToDevice(g_screenPixelsPerInchX, mode.TabWidthTenthMm()), 1),
        .wordWrap = mode.wordWrap != 0,
        .charIntervalUnit = mode.charIntervalUnit,
        .lineIntervalUnit = mode.lineIntervalUnit,
        .vertIntervalUnit = mode.vertIntervalUnit};
}

int CountSheets(const CPageLayoutDefaults& sheet, int pageCount) {
    // Rounds up: 9 pages at 4 to a sheet take 3 sheets.
    return (pageCount + PagesOnSheet(sheet) - 1) / PagesOnSheet(sheet);
}

std::optional<int> MapPrintPageIndex(const CPageLayoutDefaults& sheet, int pageCount, int slot) {
    int page = slot;
    if (sheet.pageOrder != 0 && sheet.pageOrder != 1) {
        const int place = slot % PagesOnSheet(sheet);
        // Fills the columns first. With 2 pages across and 3 down, place 1 is column 1 of row 0
        // and gets page 1 * 3 + 0 = 3.
        page += place % sheet.pagesAcross * sheet.pagesDown + place / sheet.pagesAcross - place;
    }
    return page < pageCount ? std::optional(page) : std::nullopt;
}
