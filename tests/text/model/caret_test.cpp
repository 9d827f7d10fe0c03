// Motions, typing and boxes.
#include <gtest/gtest.h>

#include "laid_out_text.h"
#include "support/bytes.h"
#include "text/model/box.h"
#include "text/model/motions.h"
#include "text/model/typing.h"

namespace {

// Rows fold after 10 columns; tabs stand at every fourth.
const RowLayout kNarrow{.foldWidth = 10, .leadBytes = true};

// Cells are column, then row. `bound` is the result when the caret keeps to the text, `free` when
// it may stand beyond a line's end. From {6, 0}, the end of the first line, Right goes to the next
// row when bound and on to column 8 when free. Up from {5, 1} gives column 4 in both, because
// column 5 is the right half of 漢.
TEST(Motions, LeadWhereTheKeysSay) {
    using enum Motion;
    // Gives five rows: the line with the tab, "0123456789", its folded rest "ab", "xy" and an
    // empty last one.
    const LaidOutText text(Sjis("a\t漢\r\n0123456789ab\r\nxy\r\n"), kNarrow);
    const struct {
        Cell from;
        Motion motion;
        Cell bound;
        Cell free;
    } cases[] = {
        {{1, 0}, Right, {4, 0}, {4, 0}},    {{6, 0}, Right, {0, 1}, {8, 0}},
        {{9, 0}, Right, {0, 1}, {0, 1}},    {{9, 1}, Right, {0, 2}, {0, 2}},
        {{9, 3}, Right, {0, 4}, {9, 3}},    {{0, 0}, Left, {0, 0}, {0, 0}},
        {{8, 0}, Left, {4, 0}, {6, 0}},     {{0, 1}, Left, {6, 0}, {10, 0}},
        {{5, 1}, Up, {4, 0}, {4, 0}},       {{5, 1}, Down, {2, 2}, {5, 2}},
        {{1, 3}, Down, {0, 4}, {0, 4}},     {{3, 1}, End, {10, 1}, {10, 1}},
        {{0, 2}, End, {2, 2}, {2, 2}},      {{1, 2}, Home, {0, 2}, {0, 2}},
        {{6, 1}, PageDown, {2, 3}, {6, 3}}, {{1, 2}, PageUp, {1, 0}, {1, 0}},
    };
    for (const auto& [from, motion, bound, free] : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(motion) << " from " << from.column << ',' << from.row);
        TextCaret caret(text.Rows());
        caret.MoveTo(from);
        // Both calls start from the same cell, so `MoveByKey` must give its result without moving
        // the caret.
        EXPECT_EQ(MoveByKey(text.Rows(), caret, motion, {false, 0, 9, 9}), bound);
        EXPECT_EQ(MoveByKey(text.Rows(), caret, motion, {true, 0, 9, 9}), free);
    }
}

// Blanks, punctuation and line ends belong to the word before them, as in "ab_1, ". The starts are
// byte offsets: 0, 6, 10, 18, 24, 28 and the text's end, 29.
TEST(Motions, WordsAreRunsOfOneClass) {
    const std::string words[] = {"ab_1, ", "漢字", "かな、　", "カード", "ｱｲ\r\n", "z"};
    std::string bytes;
    std::vector<Offset> starts{0};
    for (const std::string& word : words)
        starts.push_back(static_cast<int>((bytes += Sjis(word)).size()));
    const LaidOutText text(bytes, {.leadBytes = true});
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        EXPECT_EQ(NextWordStart(text.Rows(), starts[i]), starts[i + 1]);
        EXPECT_EQ(PrevWordStart(text.Rows(), starts[i + 1]), starts[i]);
    }
    // From inside a word, back goes to the start of that same word.
    EXPECT_EQ(PrevWordStart(text.Rows(), 2), 0);
    EXPECT_EQ(GetWordAt(text.Rows(), starts[3] + 2), (TextRange{starts[3], starts[4]}));
}

// In the first case "abcde" ends at column 5: three blanks lead to 8, a tab to 12 and two blanks
// to 14, where the "x" goes. An indent copies what stands left of the caret, with a full-width
// blank as two narrow ones; in "   a" at column 1 that is one blank, before the two that remain.
// Overwriting removes whole characters, so 字 over "a漢b" takes both "a" and 漢, and it stops at the
// line end.
TEST(Typing, PadsIndentsAndOverwrites) {
    const struct {
        const char* text;
        Cell caret;
        const char* typed;
        TypingOptions options;
        const char* result;
    } cases[] = {
        {"abcde\r\n", {14, 0}, "x", {.freeCursor = true}, "abcde   \t  x\r\n"},
        {"ab", {9, 0}, "x", {.freeCursor = true, .fill = FillStyle::Blanks}, "ab       x"},
        {"ab\r\n", {9, 0}, "x", {}, "abx\r\n"},
        {"\t　a", {7, 0}, "\r\n", {.autoIndent = true}, "\t　a\r\n\t  "},
        {"   a", {1, 0}, "\r\n", {.autoIndent = true}, " \r\n   a"},
        {"a漢b", {1, 0}, "x", {.overwrite = true}, "axb"},
        {"a漢b", {0, 0}, "字", {.overwrite = true}, "字b"},
        {"a\r\nb", {0, 0}, "xyz", {.overwrite = true}, "xyz\r\nb"},
    };
    for (const auto& [before, caret, typed, options, result] : cases) {
        LaidOutText text(Sjis(before), {.leadBytes = true});
        // Planning leaves the text alone; the replacement below applies the edit.
        const Edit edit = PlanTyping(text.Rows(), caret, Sjis(typed), options);
        text.Replace(edit.range, edit.bytes);
        EXPECT_EQ(text.Bytes(), Sjis(result));
    }
}

// The results are distances. From 3 the given stop 7 is 4 away; past the last stop the regular
// ones count, so 7 leads to 8. From 9 the row's edge at 10 comes before the stop at 12, and column
// 10 counts as the start of the next row.
TEST(Typing, ATabAsBlanksRunsToTheNextStopWithinTheRow) {
    const int stops[] = {3, 7};
    EXPECT_EQ(GetNextTabStop(kNarrow, 3, stops), 4);
    EXPECT_EQ(GetNextTabStop(kNarrow, 7, stops), 1);
    EXPECT_EQ(GetNextTabStop(kNarrow, 9, {}), 1);
    EXPECT_EQ(GetNextTabStop(kNarrow, 10, {}), 4);
}

TEST(Typing, LongTextIsSplitBetweenCharacters) {
    // A global that decides whether two bytes are taken as one character; it is put back at the
    // end for the tests that follow.
    g_isShiftJisFont = true;
    using Pieces = std::vector<std::string>;
    // The limit is 4 bytes. A cut moves back so as not to split 漢 or a "\r\n", nor to leave a line
    // end alone as the last piece: "abc\r\n" is cut after "ab". An empty text still gives one
    // piece.
    const std::pair<std::string, Pieces> cases[] = {
        {"abcd", {"abcd"}},
        {"abcde", {"abcd", "e"}},
        {Sjis("abc漢"), {"abc", Sjis("漢")}},
        {"abc\r\nd", {"abc", "\r\nd"}},
        {"abc\r\n", {"ab", "c\r\n"}},
        {"a\r\n\r\n", {"a", "\r\n\r\n"}},
        {"", {""}},
    };
    for (const auto& [text, pieces] : cases) {
        const std::vector<std::string_view> split = SplitTypedText(text, 4);
        EXPECT_EQ(Pieces(split.begin(), split.end()), pieces) << text;
    }
    g_isShiftJisFont = false;
}

TEST(Box, CopiesEveryRowAndDeletesFromThoseWithALineEnd) {
    const LaidOutText text(Sjis("漢字cd\r\n\r\nab\r\n0123456789xyzw\r\nlast"), kNarrow);
    // Columns 1 to 3 of rows 0 to 5. The left edge cuts through 漢 and the right one through 字, and
    // both are taken whole.
    const Box box{1, 0, 3, 5};
    EXPECT_EQ(CopyBoxSelection(text.Rows(), box), Sjis("漢字\r\n\r\nb\r\n12\r\nyz\r\nas\r\n"));
    // "0123456789" is a folded row without a line end and "last" ends the text, so both keep their
    // columns; "xyzw" loses "yz".
    EXPECT_EQ(PlanBoxDeletion(text.Rows(), box)->bytes, "cd\r\n\r\na\r\n0123456789xw\r\nlast");
    // A box without width still copies one line end per row, but has nothing to delete.
    EXPECT_EQ(CopyBoxSelection(text.Rows(), {1, 0, 1, 1}), "\r\n\r\n");
    EXPECT_FALSE(PlanBoxDeletion(text.Rows(), {1, 0, 1, 1}));
}

// Rows begin at 0, 3 and 6. Row 1, chosen first, stays selected whichever way the selection grows;
// going up puts the caret at the upper end, and row 99 is taken as the last.
TEST(TextCaret, ASelectionOfRowsTurnsRoundItsFirstRow) {
    const LaidOutText text("a\r\nb\r\nc\r\n");
    TextCaret caret(text.Rows());
    caret.ExtendLineSelection(1);
    EXPECT_EQ(caret.Stream(), (TextRange{3, 6}));
    caret.ExtendLineSelection(0);
    EXPECT_EQ(caret.Stream(), (TextRange{0, 6}));
    EXPECT_EQ(caret.GetOffset(), 0);
    caret.ExtendLineSelection(99);
    EXPECT_EQ(caret.Stream(), (TextRange{3, 9}));
}

}  // namespace
