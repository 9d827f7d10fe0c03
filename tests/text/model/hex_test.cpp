/*
 * Checks how bytes are laid out, searched and edited as hex. The layout tests compare whole
 * formatted lines and map cells back to bytes, and the search tests cover parsing and wrapping.
 * The caret tests join a model and a caret: the caret plans an edit, the model carries it out and
 * reports the change, and the caret then finishes the edit. Global modes that tests switch on are
 * put back, since other tests share them.
 */
#include <gmock/gmock.h>

#include "shell/model/settings.h"
#include "support/bytes.h"
#include "text/model/hex_caret.h"
#include "text/model/hex_search.h"

namespace {

using namespace std::string_literals;

std::string Shown(const std::string& bytes, int line) {
    const HexLine shown = FormatHexLine(CTextBuffer(bytes), line);
    std::string cells = shown.digits;
    for (const CharCode code : shown.characters) AppendCharCode(cells, code);
    return cells;
}

TEST(HexLayout, ALineHasItsOffsetDigitsAndCharacters) {
    g_isShiftJisFont = false;
    const std::string bytes = Repeat("x", 160) +
                              "\0\x1F AZaz~\x7F\x81\xE9\xFF"
                              "0123!"s;
    EXPECT_EQ(Shown(bytes, 10),
              "000000A0  00 1F 20 41 5A 61 7A 7E  7F 81 E9 FF 30 31 32 33  .. AZaz~..\xE9\xFF"
              "0123");
    EXPECT_EQ(Shown(bytes, 11), "000000B0  21" + Repeat(" ", 48) + "!");
    EXPECT_EQ(Shown("", 0), "00000000" + Repeat(" ", 52));
}

TEST(HexLayout, APairAcrossTwoLinesIsShownWholeOnTheFirst) {
    g_isShiftJisFont = true;
    // Both bytes of this character could be lead bytes.
    const std::string bytes = "a" + Repeat(Sjis("＝"), 9) + "\x82\n\x82";
    EXPECT_EQ(Shown(bytes, 0).substr(60), "a" + Repeat(Sjis("＝"), 8));
    EXPECT_EQ(Shown(bytes, 1).substr(60), Sjis(" ＝..."));
    g_isShiftJisFont = false;
}

TEST(HexLayout, EveryCellMeansAByte) {
    // Digits start at column 10 and characters at column 60. Column 12, the gap behind byte 0,
    // still means byte 0, but behind the last byte of a line or of the data the second number is
    // one higher.
    const std::pair<Cell, HexHit> cases[] = {
        {{0, 0}, {0, 0}},    {{12, 0}, {0, 0}},   {{13, 0}, {1, 1}},   {{35, 0}, {8, 8}},
        {{57, 0}, {15, 15}}, {{58, 0}, {15, 16}}, {{60, 1}, {16, 16}}, {{63, 1}, {19, 19}},
        {{64, 1}, {19, 20}}, {{13, -4}, {1, 1}},  {{10, 2}, {20, 20}},
    };
    for (const auto& [cell, hit] : cases) {
        EXPECT_EQ(HexHitTest(cell, HexPartAt(cell.column), 20), hit) << cell.column;
    }
}

TEST(HexSearch, APatternIsPairsOfDigits) {
    EXPECT_EQ(ParseHexPattern("0d0A00fF"), "\r\n\0\xFF"s);
    for (const char* text : {"0d0", "0g", "0d 0a "}) EXPECT_FALSE(ParseHexPattern(text)) << text;
}

TEST(HexSearch, GoesOnFromAHitAndWrapsOnce) {
    using enum SearchDirection;
    const struct {
        TextRange from;
        SearchDirection direction;
        // Hits lie at 1, 4 and 7. The range {1, 3} is a hit itself and is passed over; {1, 2} is
        // not, so the hit at its start counts.
        Offset found;
    } cases[] = {{{1, 1}, Down, 1}, {{1, 3}, Down, 4}, {{1, 2}, Down, 1}, {{7, 9}, Down, 1},
                 {{4, 6}, Up, 1},   {{1, 3}, Up, 7},   {{0, 0}, Up, 7},   {{10, 10}, Up, 7}};
    for (const auto& [from, direction, found] : cases) {
        EXPECT_EQ(FindBytes("-a\0-a\0-a\0-"s, "a\0"s, from, direction),
                  (TextRange{found, found + 2}));
    }
    EXPECT_FALSE(FindBytes("abc", "B", {}, Down));
    EXPECT_FALSE(FindBytes("a", "ab", {}, Up));
}

class HexCaretTest : public testing::Test, private TextObserver {
protected:
    HexCaretTest() { model.AddObserver(*this); }
    ~HexCaretTest() override {
        g_overwriteMode = false;
        g_deleteSelectionAtInput = 1;
    }

    void Apply(const HexEdit& edit) {
        model.Replace(edit.range, edit.bytes, edit.style);
        caret.Finish(edit);
    }
    void Type(std::string_view keys) {
        for (const char key : keys) {
            if (const auto edit = caret.PlanTyping({&key, 1})) Apply(*edit);
        }
    }
    std::string Bytes() const { return std::string(model.Text().View()); }

    // The model must be declared before the caret, which is built from its text.
    TextModel model{TextModel::Kind::Binary};
    HexCaret caret{model.Text()};

private:
    void OnTextChanged(const TextChange& change) override { caret.Follow(change); }
};

TEST_F(HexCaretTest, TwoDigitsMakeAByteAndOneAloneKeepsItsValue) {
    Type("AxbC");
    // Byte 1 has its digits in columns 13 and 14. The caret waits right behind them for a second
    // digit, not in column 16, where byte 2 would start.
    EXPECT_EQ(caret.CaretCell(), (Cell{15, 0}));
    caret.Move(HexMove::Left, 1, HexCaret::Selecting::No);
    Type("417");
    EXPECT_EQ(Bytes(), "\xAB\x41\x07\x0C");
    Apply(caret.PlanBackspace());
    Apply(caret.PlanBackspace());
    EXPECT_EQ(Bytes(), "\xAB\x0C");
}

TEST_F(HexCaretTest, OverwritingGrowsOnlyAtTheEndAndSparesWhatFollowsASelection) {
    model.Load("abcd");
    g_overwriteMode = true;
    caret.SetPart(HexPart::Characters);
    caret.Select({0, 2});
    Type("X");
    EXPECT_EQ(Bytes(), "Xcd");
    g_deleteSelectionAtInput = 0;
    caret.Select({0, 1});
    Type("123");
    // With the selection spared, 1 and 2 overwrite c and d behind it and 3 is appended. Each key
    // is an undo step of its own, so two undos bring back d.
    EXPECT_EQ(Bytes(), "X123");
    model.Undo();
    model.Undo();
    EXPECT_EQ(Bytes(), "X1d");
}

TEST_F(HexCaretTest, MovesStayInTheDataAndKeepTheirColumn) {
    using enum HexMove;
    model.Load(Repeat("x", 36));
    // The lines start at 0, 16 and 32. From 31, Down aims at column 15 of the last line and is
    // held to the end, 36, but Up returns to 31 because the column is remembered. The count of 2
    // shows only in the page moves.
    const std::pair<HexMove, Offset> walk[] = {
        {Left, 0},   {LineEnd, 15},  {Up, 15},    {Down, 31},      {Down, 36},
        {Up, 31},    {Bottom, 36},   {Right, 36}, {LineEnd, 35},   {PageUp, 3},
        {PageUp, 0}, {PageDown, 32}, {Right, 33}, {LineStart, 32}, {Top, 0},
    };
    for (const auto& [move, pos] : walk) {
        caret.Move(move, 2, HexCaret::Selecting::Yes);
        EXPECT_EQ(caret.Position(), pos);
        EXPECT_EQ(caret.Selection(), (TextRange{0, pos}));
    }
}

TEST_F(HexCaretTest, FollowsTheEditsOfAnotherView) {
    model.Load("0123456789");
    caret.Select({6, 4});
    caret.MoveTo(10);
    model.Replace({4, 4}, "ab");
    // The backward pair {6, 4} selects 4 to 6, and moving the caret to 10 leaves that selection
    // alone. Two bytes inserted at its start push it to 6 to 8.
    EXPECT_EQ(caret.Selection(), (TextRange{6, 8}));
    model.Replace({1, 12}, "");
    EXPECT_EQ(caret.SelectionOrCaret(), (TextRange{1, 1}));
}

}  // namespace
