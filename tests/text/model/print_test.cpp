/*
 * Checks the path from stored print settings to printed lines. Settings are loaded and saved as
 * exact bytes, in a 32-bit and a 16-bit form and as a recorded block; from them and the printer's
 * measures comes a grid of cells; and text is then split into pages of numbered lines. Layouts are
 * compared through their saved bytes, which covers the stored fields and their order in one go.
 */
#include <gmock/gmock.h>

#include <functional>

#include "support/bytes.h"
#include "text/model/page_layout_values.h"
#include "text/model/pagination.h"
#include "text/model/print_layout.h"
#include "text/model/text_model.h"

namespace {

using testing::ElementsAre;

// The braces list single characters, so the zero bytes are kept; a string literal would end at the
// first one.
const std::string kFontFlags{0, 0, 0, 0, 3, 2, 1, 49};
const std::string kDefaultFont = Le32({10, 0, 0, 0, 400}) + kFontFlags + Padded("Courier New", 32);

std::string Saved(const CPrintLayout& layout) {
    ByteWriter writer;
    layout.Save(writer);
    return writer.Take();
}

TEST(PrintLayout, SavesItsDefaults) {
    EXPECT_EQ(Saved({}), kDefaultFont + Le32({50, 100, 50, 100, 1, 1, 1}) + Le32({1, 0}) +
                             Padded("FileName = &f  &d &t", 84) + Le32({1, 1}) +
                             Padded("- &p -", 84) + Le32({0, 0}));
}

TEST(PrintLayout, ReadsBothWidthsAndCutsItsTexts) {
    const std::string face = kFontFlags + Padded("Mono", 32);
    const auto current = [&](long spare, const std::string& header) {
        // The 16 bits behind 65000 are spare: whatever they hold is ignored on loading and saved
        // as 0.
        return Le32({12, 0, 0, 0, 700}) + face + Le32({1, 2, 3, 4, 0}) + Le16({65000, spare}) +
               Le32({-6, 0, 2}) + header + Le32({1, 0}) + Padded("end", 84) + Le32({5, 35});
    };
    // Here every number has 16 bits, the spare is absent and the texts take 82 bytes instead of
    // 84. -6 must keep its sign while 65000 must not turn negative.
    const std::string old = Le16({12, 0, 0, 0, 700}) + face +
                            Le16({1, 2, 3, 4, 0, 65000, -6, 0, 2}) + Repeat("h", 82) +
                            Le16({1, 0}) + Padded("end", 82) + Le16({5, 35});

    for (const auto& [bytes, width] : {std::pair{current(77, Repeat("h", 84)), IntWidth::Bits32},
                                       std::pair{old, IntWidth::Bits16}}) {
        CPrintLayout layout;
        ByteReader reader(bytes);
        layout.Load(reader, width);
        EXPECT_TRUE(reader.Ok() && reader.AtEnd());
        // Neither header has a terminating zero, so the text is cut to 80 characters, and both
        // forms are saved in the 32-bit one.
        EXPECT_EQ(Saved(layout), current(0, Padded(Repeat("h", 80), 84)));

        ByteReader cut(std::string_view(bytes).substr(1));
        layout.Validate(cut, width);
        EXPECT_FALSE(cut.Ok());
    }
}

// One unit is 0.1 mm across and 0.05 mm down.
constexpr PrinterMetrics kPrinter{254, 508, 2000, 5600, 21, 80};

TEST(PrintLayout, FitsCellsBetweenTheMargins) {
    CPrintLayout layout;
    // Margins are in tenths of a millimetre: 50 make 50 units across and 100 make 200 down. Then
    // 1900 / 21 gives 90 cells, 6 of them for line numbers, and 5200 / 80 gives 65 lines.
    EXPECT_EQ(layout.CalcLayout(kPrinter, 250), (PageGrid{50, 200, 1950, 21, 80, 6, 84, 65}));
    layout.columnSpacing = 10;
    layout.lineSpacing = 5;
    EXPECT_EQ(layout.CalcLayout(kPrinter, 250), (PageGrid{50, 200, 1950, 31, 90, 5, 56, 57}));
    layout.printLineNumbers = 0;
    // 1900 / 31 gives 61 cells, which the limit of 60 passed in cuts down.
    EXPECT_EQ(layout.CalcLayout(kPrinter, 60), (PageGrid{50, 200, 1950, 31, 90, 0, 60, 57}));
}

TEST(PrintLayout, RefusesValuesThatLeaveNoRoom) {
    using Layout = CPrintLayout;
    // A left margin of 1783 leaves 167 units, or 7 cells, just one more than the line numbers
    // take. A top margin of 2661 leaves 78 units, less than a line. Spacings of -21 and -40 bring
    // a cell down to zero, which must not become a divisor.
    const std::pair<int Layout::*, int> cases[] = {
        {&Layout::leftMargin, 1783},
        {&Layout::rightMargin, kAnyValue.max},
        {&Layout::topMargin, 2661},
        {&Layout::bottomMargin, kAnyValue.min},
        {&Layout::columnSpacing, -21},
        {&Layout::lineSpacing, -40},
        {&Layout::columnSpacing, kAnyValue.max},
        {&Layout::lineSpacing, kAnyValue.max},
    };
    for (const auto& [field, value] : cases) {
        CPrintLayout layout;
        layout.*field = value;
        EXPECT_EQ(layout.CalcLayout(kPrinter, 80), std::nullopt) << value;
    }
}

TEST(HeaderCodes, OnlyTheFirstOfEachIsReplaced) {
    // A small letter is looked for first and a capital only if there is none, so "&P &p &p"
    // changes in the middle. Inserted text is not searched again: the &d in "r&d.txt" stays.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"&p of &P", u"3 of &P"}, {u"&P", u"3"},
        {u"&P &p &p", u"&P 3 &p"}, {u"&f &D", u"r&d.txt today"},
        {u"&x &&p &", u"&x &3 &"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ReplaceHeaderCodes(text, {{'p', u"3"}, {'f', u"r&d.txt"}, {'d', u"today"}}),
                  expected);
    }
}

std::string RecordedLayout(long margin = 1, long spacing = 7, long alignment = 2) {
    return Le32({margin, 2, 3, 4, 5, 6, 0, spacing, 1, 1, alignment, 0, 1}) + kDefaultFont +
           Nul("top") + Nul("");
}

TEST(PageLayoutValues, ARecordedBlockSetsTheLayoutAndComesBack) {
    const auto values = PageLayoutValues::LoadRecorded(RecordedLayout());
    ASSERT_TRUE(values);
    CPrintLayout layout;
    values->StoreIn(layout);
    EXPECT_EQ(Saved(layout), kDefaultFont + Le32({10, 20, 30, 40, 0, 6, 5, 0, 2}) +
                                 Padded("top", 84) + Le32({1, 1}) + Padded("", 84) + Le32({5, 35}));
    // The recorded block holds whole millimetres, so 19 tenths are cut to 1.
    layout.leftMargin = 19;
    EXPECT_EQ(PageLayoutValues::From(layout).Serialize(), RecordedLayout());
}

TEST(PageLayoutValues, RefusesWhatTheDialogWould) {
    const std::string good = RecordedLayout();
    // The numbers take 52 bytes and the font 60. Offset 52 is thus the first number of the font,
    // and 116 is where the second text starts, replaced here by one of 81 characters.
    for (const std::string& data :
         {RecordedLayout(1001), RecordedLayout(-1), RecordedLayout(1, 8), RecordedLayout(1, 7, 3),
          good.substr(0, good.size() - 1), good.substr(0, 116) + Nul(Repeat("x", 81)),
          std::string(good).replace(52, 4, Le32({0}))}) {
        EXPECT_EQ(PageLayoutValues::LoadRecorded(data), std::nullopt);
    }
}

class Paginating : public testing::Test {
protected:
    std::optional<Pagination> Paginate(std::string text, int charsPerLine, int linesPerPage,
                                       std::optional<TextRange> selection = {}) {
        RowLayout layout;
        // The rows on screen fold at 10 cells, apart from the printed width, so that tests can
        // tell the two kinds of wrapping apart.
        layout.foldWidth = 10;
        layout.leadBytes = true;
        model_.SetLayout(layout);
        model_.Load(std::move(text));
        return Pagination::PreparePrintLines(
            model_.Rows(), selection, {.charsPerLine = charsPerLine, .linesPerPage = linesPerPage});
    }

    static std::vector<std::string> Lines(const Pagination& pages, int page,
                                          LineNumbering numbering = {}) {
        std::vector<std::string> lines;
        for (const auto& line : pages.Page(page, numbering)) {
            lines.push_back(line.number + "|" + line.cells);
        }
        return lines;
    }

private:
    TextModel model_;
};

TEST_F(Paginating, WrapsAtThePrintedWidthAndNumbersARowOncePerPage) {
    const auto pages = Paginate("a\tb\x01\r\n0123456789ABCDE\r\n" + Sjis("xあいう"), 6, 4);
    // Screen rows are printed on without a break: "6789AB" runs across the fold behind 9. A row's
    // number stands at the first printed line that starts in it, so row 3 is numbered at "CDE".
    // Counting text lines leaves that number out.
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_THAT(Lines(*pages, 0),
                ElementsAre("00001 |a   b ", "00002 |012345", "|6789AB", "00003 |CDE"));
    EXPECT_THAT(Lines(*pages, 1), ElementsAre(Sjis("00004 |xあい"), Sjis("|う")));
    EXPECT_THAT(Lines(*pages, 0, {.first = 99'999, .countTextLines = true}),
                ElementsAre("99999 |a   b ", "100000|012345", "|6789AB", "|CDE"));
    // The number column has six places, and a longer number loses its last digits.
    EXPECT_EQ(pages->Page(0, {.first = 1'234'567})[0].number, "123456");
}

TEST_F(Paginating, ASelectionTakesWholeDisplayRows) {
    const std::string text = "first\r\n0123456789ABCDEFGHIJKL\r\nlast";
    // The selection touches the rows "0123456789" and "ABCDEFGHIJ", and both are printed whole.
    // The range {2, 7} ends where the second row starts and does not take it in.
    EXPECT_THAT(Lines(*Paginate(text, 8, 9, TextRange{12, 18}), 0),
                ElementsAre("00001 |01234567", "|89ABCDEF", "00002 |GHIJ"));
    EXPECT_THAT(Lines(*Paginate(text, 8, 9, TextRange{2, 7}), 0), ElementsAre("00001 |first"));
}

TEST_F(Paginating, HasNoPagesForNoTextAndALimitOfLines) {
    EXPECT_EQ(Paginate("", 8, 9)->PageCount(), 0);
    EXPECT_THAT(Lines(*Paginate("", 8, 9), 0), ElementsAre());
    // Two characters to a line make 99,999 printed lines, which still pass; one more is refused.
    EXPECT_EQ(Paginate(Repeat("ab", 99'999), 2, 1000)->PageCount(), 100);
    EXPECT_FALSE(Paginate(Repeat("ab", 100'000), 2, 1000));
}

}  // namespace
