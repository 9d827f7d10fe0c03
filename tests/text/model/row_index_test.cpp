/*
 * Checks how text is cut into display rows and how offsets and cells are mapped onto each other.
 * Small texts under a narrow layout show the wrapping rules, and long ones the limit on the number
 * of rows, beyond which text is kept but not shown. Two tests ask the model or its rows to
 * foretell the result of an edit, then make that edit and compare, so the question has to come
 * before the replacement.
 */
#include <gmock/gmock.h>

#include "laid_out_text.h"
#include "res/strings.h"
#include "support/bytes.h"
#include "text/model/caret.h"

namespace {

// Rows are 10 cells wide with tab stops every 4, and the listed characters may stand beyond the
// edge if columnOut is set.
RowLayout Narrow(bool wordWrap = false, bool columnOut = false) {
    return {10, 4, wordWrap, columnOut, Sjis("、。."), true};
}

TEST(RowIndex, CutsLinesIntoRows) {
    // Each case gives the expected rows, and joined they are the text. A pair that would end in
    // cell 11 moves down whole, but a tab that reaches past the edge stays. One listed character,
    // or with word wrap one space, may hang beyond a full row; the next starts a new one. A word
    // longer than a row is cut at the edge.
    const struct {
        RowLayout layout;
        std::vector<std::string> rows;
    } cases[] = {
        {Narrow(), {"0123456789", "0123456789", "01234"}},
        {Narrow(), {"0123456789\r\n", "\r\n", "a\r\n"}},
        {Narrow(), {"012345678", "。a"}},
        {Narrow(false, true), {"012345678。", "。a"}},
        {Narrow(false, true), {"0123456789。\r\n", "0123456789.", ".."}},
        // "A" is the trail byte of a listed character, and no more.
        {Narrow(false, true), {"0123456789", "A"}},
        {Narrow(), {"012345678\t", "a"}},
        {Narrow(), {"\t\tab", "c\r\n"}},
        {Narrow(true), {"four ", "sixsix ", "sixsix"}},
        {Narrow(true), {"0123456789 ", " a"}},
        {Narrow(true), {"0123456789", "ab"}},
        {Narrow(true), {"漢字", "abcdefg"}},
        {Narrow(true), {"ab 0123456", "漢"}},
    };
    for (const auto& [layout, rows] : cases) {
        std::vector<std::string> expected;
        std::string text;
        for (const std::string& row : rows) text += expected.emplace_back(Sjis(row));
        EXPECT_EQ(LaidOutText(text, layout).RowTexts(), expected);
    }
}

TEST(RowIndex, AStrayLeadByteOrCrSwallowsNothing) {
    const LaidOutText text("a\x88\r\nb\rc\x88", Narrow());
    EXPECT_THAT(text.RowTexts(), testing::ElementsAre("a\x88\r\n", "b\rc\x88"));
    // The last byte is a lead byte without a partner and counts as a character of its own.
    EXPECT_EQ(text.Rows().PrevChar(text.Rows().Text().Length()), 7);
}

TEST(RowIndex, CountsTextLinesAndTheRowAfterAFinalLineEnd) {
    const LaidOutText text("0123456789ab\r\nc\r\n", Narrow());
    const RowIndex& rows = text.Rows();
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_EQ(rows.ColRowFromPos(text.Length()), (Cell{0, 3}));
    const int lineOfRow[] = {0, 0, 1, 2};
    const int rowOfLine[] = {0, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows.TextLineOfRow(i), lineOfRow[i]);
        EXPECT_EQ(rows.RowOfTextLine(i), rowOfLine[i]);
    }
    EXPECT_EQ(LaidOutText("").Rows().RowCount(), 0);
    EXPECT_EQ(LaidOutText("").Rows().PrevChar(0), 0);
    // Two tabs and "89" fill row 0 with 10 cells and row 1 holds 10 more, so column 1 of row 2 is
    // 21.
    EXPECT_EQ(ColumnInLine(LaidOutText("\t\t89abcdefghijkl", Narrow()).Rows(), {1, 2}), 21);
}

TEST(RowIndex, FindsTheCharacterOfACell) {
    const LaidOutText text(Sjis("a\t漢\r\nxy"), Narrow());
    const struct {
        Cell cell;
        bool free;
        Offset pos;
        int beyond;
    } cases[] = {
        {{2, 0}, true, 1, 0},  {{5, 0}, true, 2, 0},   {{7, 0}, true, 4, 0},
        {{9, 0}, true, 4, 3},  {{9, 0}, false, 4, 0},  {{2, 1}, true, 7, 1},
        {{6, 1}, false, 7, 1}, {{99, 99}, true, 7, 9}, {{-5, -5}, true, 0, 0},
    };
    for (const auto& [cell, free, pos, beyond] : cases) {
        const CellPosition found = text.Rows().PosFromColRow(cell, free);
        EXPECT_EQ(std::pair(found.pos, found.beyond), std::pair(pos, beyond)) << cell.column;
    }
}

TEST(RowIndex, TextBeyondTheLastRowIsKeptAndEveryEditThatFillsTheRowsSaysSo) {
    const std::string bytes = Repeat("a\r\n", g_maxLines + 5);
    LaidOutText text(bytes);
    EXPECT_EQ(text.TakeWarning(), Str::OverMaxLines);
    EXPECT_EQ(text.Rows().RowCount(), g_maxLines);
    // Offsets beyond the last row are given the cell at its end.
    EXPECT_EQ(text.Rows().ColRowFromPos(text.Length()), (Cell{1, g_maxLines - 1}));
    EXPECT_EQ(text.Rows().RowRange(g_maxLines - 1).Length(), 3);

    text.Replace({0, 0}, "\r\n");
    EXPECT_EQ(text.TakeWarning(), Str::OverMaxLines);
    text.Replace({text.Length(), text.Length()}, "b");
    EXPECT_EQ(text.TakeWarning(), Str::OverMaxLines);
    EXPECT_EQ(text.Bytes(), "\r\n" + bytes + "b");
    // The 32 bytes are the inserted line end and ten lines of three bytes. Of g_maxLines + 7 rows,
    // counting the one with b, 11 go.
    text.Replace({0, 32}, "");
    EXPECT_EQ(text.TakeWarning(), std::nullopt);
    EXPECT_EQ(text.Rows().RowCount(), g_maxLines - 4);
}

// Whether an insertion would leave the caret where no row shows it, foretold and then seen.
TEST(RowIndex, ForetellsWhatWouldLieBeyondTheLastRow) {
    const std::string over = Repeat("a\r\n", g_maxLines + 5);
    const std::string full = Repeat("a\r\n", g_maxLines - 1) + "a";
    const std::string longLine = Repeat("0123456789", g_maxLines);
    // Where the last visible row starts in the texts made of three-byte lines.
    const Offset lastRow = 3 * (g_maxLines - 1);
    const struct {
        const std::string& bytes;
        Offset pos;
        std::string added;
        bool hidden;
    } cases[] = {
        {over, static_cast<Offset>(over.size()), "b", true},
        {over, lastRow + 3, "b", true},
        // A line end at the end of the last row would start a row that cannot be shown.
        {over, lastRow + 1, "\r\n", true},
        {over, lastRow, "b\r\n", true},
        {over, lastRow + 1, "b", false},
        {over, 0, "\r\n\r\n", false},
        // Enter twice at the end of a text of as many rows as can be shown.
        {full, static_cast<Offset>(full.size()), "\r\n", false},
        {full, static_cast<Offset>(full.size()), "\r\n\r\n", true},
        {longLine, static_cast<Offset>(longLine.size()), "b", true},
        {longLine, static_cast<Offset>(longLine.size()) - 1, "b", true},
        // What it pushes past the last row was there before.
        {longLine, static_cast<Offset>(longLine.size()) - 2, "b", false},
        {longLine, 0, std::string(25, 'b'), false},
    };
    for (const auto& [bytes, pos, added, hidden] : cases) {
        LaidOutText text(bytes, Narrow());
        EXPECT_EQ(text.WouldHide({pos, pos}, added), hidden) << pos << " " << added.size();
        text.Replace({pos, pos}, added);
        const RowIndex& rows = text.Rows();
        const Offset caret = pos + static_cast<Offset>(added.size());
        // The rows are asked for the row around the caret even if it lies past the last one shown;
        // it is hidden when that row starts later than the last one does.
        EXPECT_EQ(rows.RowRangeAt(caret).begin > rows.RowStart(rows.LastRow()), hidden) << pos;
    }
}

}  // namespace

// Where typed text will stand is foretold from the rows as they would be rebuilt, and then seen.
TEST(RowIndex, ForetellsTheCellsOfAReplacement) {
    const struct {
        RowLayout layout;
        std::string bytes;
        TextRange range;
        std::string added;
        std::vector<Cell> cells;  // of each character's first byte, then behind the last
    } cases[] = {
        // The second pair does not fit before the wrap column.
        {Narrow(), "0123456", {7, 7}, Sjis("漢字"), {{7, 0}, {0, 1}, {2, 1}}},
        {Narrow(), "\tab", {1, 1}, "xy", {{4, 0}, {5, 0}, {6, 0}}},
        {Narrow(false, true), "012345678", {9, 9}, Sjis("。"), {{9, 0}, {11, 0}}},
        // On the row before, which the wrap had ended.
        {Narrow(false, true), "0123456789abc", {10, 10}, Sjis("。"), {{10, 0}, {12, 0}}},
        // Word wrap takes the start of the word along.
        {Narrow(true), "four six", {8, 8}, "six", {{3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {Narrow(), "0123456789012", {8, 12}, "ab", {{8, 0}, {9, 0}, {10, 0}}},
    };
    for (const auto& [layout, bytes, range, added, cells] : cases) {
        SCOPED_TRACE(added);
        LaidOutText text(bytes, layout);
        const std::vector<Cell> foretold = text.Rows().CellsOfReplacement(range, added);
        // There is a cell for each byte and one for the place behind them; both bytes of a pair
        // share a cell.
        ASSERT_EQ(foretold.size(), added.size() + 1);
        std::vector<Cell> firsts;
        for (std::size_t i = 0; i < added.size(); i += IsLeadByte932(added[i]) ? 2 : 1) {
            firsts.push_back(foretold[i]);
            if (IsLeadByte932(added[i])) {
                EXPECT_EQ(foretold[i + 1], foretold[i]);
            }
        }
        firsts.push_back(foretold.back());
        EXPECT_EQ(firsts, cells);

        text.Replace(range, added);
        // The cell behind the last character is not compared, as the byte there may start the next
        // row: with 。 inserted at 10 the foretold cell is {12, 0}, but the a that follows stands
        // at {0, 1}.
        for (std::size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(text.Rows().ColRowFromPos(range.begin + static_cast<Offset>(i)), foretold[i]);
        }
    }
}
