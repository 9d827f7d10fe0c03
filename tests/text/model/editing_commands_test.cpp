/*
 * Runs the editing commands on small marked-up texts and compares the text and the covered range
 * that come out. A command only reads the rows and returns an EditPlan; the model changes when
 * Apply hands the plan's edits to ReplaceEach. Load and Apply translate between the marked UTF-8
 * notation and the bytes of the document, and Check also undoes each command. Further tests
 * compare edits made together with the same edits made singly, and cover bracket pairs, jump
 * targets and the stored form of a string insertion.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "res/strings_document.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "support/bytes.h"
#include "text/model/bracket_match.h"
#include "text/model/insert_string.h"
#include "text/model/jump_target.h"
#include "text/model/line_commands.h"
#include "text/model/range_conversions.h"

namespace {

using Command = std::function<EditPlan(const RowIndex&, TextRange)>;

// Rows wrap after ten columns, so the digits 0 to 9 fill one row exactly and an eleventh character
// starts the next.
constexpr int kFoldWidth = 10;

// A text is written in UTF-8, with "|" for a line end and its selection between "[" and "]".
struct Case {
    Command command;
    std::string before;
    std::string after;
};

std::string Substitute(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. An empty search text would be found without end.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

Command Align(Alignment alignment) {
    return
        [=](const RowIndex& rows, TextRange range) { return AlignLines(rows, range, alignment); };
}

Command String(InsertionPosition position, std::string text) {
    return [=](const RowIndex& rows, TextRange range) {
        return InsertOnRows(rows, range, {position, text}, {.line = 7, .column = 8});
    };
}

class EditingCommands : public testing::Test {
protected:
    EditingCommands() { SetLayout(kFoldWidth, 4); }
    // These settings are globals that outlive the fixture, so whatever a test changed is put back
    // here for the tests that follow.
    ~EditingCommands() override {
        g_cabinet.live.form.spacesForTab = g_joinLinesTightly = 0;
        g_valiableInsertion = g_moveFromLineTop = 1;
    }

    // The charset decides both how the test texts are converted and whether the model looks for
    // lead bytes, so the two cannot disagree. It must be set before Load, which converts by it.
    void SetLayout(int foldWidth, int tabSize, const char* charset = "CP932") {
        charset_ = charset;
        model_.SetLayout(
            {.foldWidth = foldWidth, .tabSize = tabSize, .leadBytes = charset_ == "CP932"});
    }

    std::string Bytes(const std::string& text) const {
        return Iconv(Substitute(text, "|", kCrLf), "UTF-8", charset_.c_str());
    }

    // The offsets are counted after conversion, in bytes of the document: for "あc[" the selection
    // begins at 3 in CP932, not at 4 as in UTF-8. The text needs one "[" and a later "]", and can
    // hold no other brackets.
    TextRange Load(const std::string& marked) {
        const std::size_t begin = marked.find('[');
        const std::size_t end = marked.find(']');
        const std::string head = Bytes(marked.substr(0, begin));
        const std::string selected = Bytes(marked.substr(begin + 1, end - begin - 1));
        model_.Load(head + selected + Bytes(marked.substr(end + 1)));
        return {static_cast<int>(head.size()), static_cast<int>(head.size() + selected.size())};
    }

    std::string Apply(const EditPlan& plan) {
        EXPECT_EQ(model_.ReplaceEach(plan.edits), EditResult::Done);
        std::string bytes(model_.Text().View());
        // The end goes in first, because a "[" put in at the beginning would move the end by one.
        // Both offsets count bytes of the document, so this comes before the conversion back to
        // UTF-8.
        bytes.insert(plan.CoveredAfterwards().end, "]").insert(plan.covered.begin, "[");
        return Substitute(Iconv(bytes, charset_.c_str(), "UTF-8"), kCrLf, "|");
    }

    void Check(std::initializer_list<Case> cases) {
        for (const Case& test : cases) {
            const TextRange selection = Load(test.before);
            const std::string before(model_.Text().View());
            EXPECT_EQ(Apply(test.command(model_.Rows(), selection)), test.after);
            while (model_.Undo()) continue;
            // One command may take several undo steps, so all are undone before the text is
            // compared.
            EXPECT_EQ(model_.Text().View(), before);
        }
    }

    std::string AlignAt(const std::string& text, Cell caret, Alignment alignment) {
        model_.Load(Bytes(text));
        const std::optional<EditPlan> plan = AlignAtCaret(model_.Rows(), caret, alignment);
        // A missing plan means that the command refuses the caret's place, which differs from a
        // plan that changes nothing and shows as "[]".
        return plan ? Apply(*plan) : "refused";
    }

    TextModel model_;
    std::string charset_;
};

TEST_F(EditingCommands, TabsAndSpacesGoByDisplayColumns) {
    SetLayout(78, 8);
    const std::string long71 = Repeat("a", 71);
    // In the first case "あc" fills three columns, so the tab becomes five spaces up to column 8. A
    // tab at column 71 reaches to the fold width of 78, not to the stop at 72, and takes seven.
    // Eight spaces after "abc" run from column 3 to 11 and become a tab and three spaces,
    // including those past the selection.
    Check({
        {TabsToSpaces, "あc[\tx\t|\t]\t", "あc[     x       |        ]\t"},
        {TabsToSpaces, long71 + "[\t]", long71 + "[       ]"},
        {SpacesToTabs, "abc[      x]", "abc[      x]"},
        {SpacesToTabs, "abc[  ]      x", "abc[\t   ]x"},
        {SpacesToTabs, long71 + "[       " + "         x]", long71 + "[       \t x]"},
    });
}

TEST_F(EditingCommands, CaseChangesSpareTrailBytes) {
    // In CP932 the second byte of "ア" is "A" and that of "ヂ" is "a", so changing case byte by byte
    // would turn one kana into the other. Capitalize also looks at the character before the
    // selection: after "a" the "B" is inside a word, after "ア" the "b" starts one.
    Check({
        {InvertCase, "[aB1アヂ|]c", "[Ab1アヂ|]c"},
        {MakeUpperCase, "[aBヂ]c", "[ABヂ]c"},
        {MakeLowerCase, "[aBア]C", "[abア]C"},
        {Capitalize, "[abc DEF x-ray|o'neil\tアb]", "[Abc Def X-ray|O'neil\tアB]"},
        {Capitalize, "a[B c]", "a[b C]"},
        {Capitalize, "ア[b]", "ア[B]"},
    });
}

TEST_F(EditingCommands, WidthAndKana) {
    // A half-width kana and its voicing mark join into one character where one exists, as in "ガ",
    // but "ア" keeps its mark apart. The last "ｶ" cannot join, because its mark lies outside the
    // selection.
    Check({
        {ToFullWidth, "[a1 \\~\"\t亜ｶﾞﾊﾟｱﾞｰ|ｶ]ﾞ", "[ａ１　￥￣”\t亜ガパア゛ー|カ]ﾞ"},
        {ToHalfWidth, "[Ａ　ヴポン。あがヰ亜|x]", "[A ｳﾞﾎﾟﾝ｡あがヰ亜|x]"},
        {ToKatakana, "[ぁみむんーa]", "[ァミムンーa]"},
        {ToHiragana, "[ァミムンヴヶ]", "[ぁみむんヴヶ]"},
        {ConvertAnsiToOem, "[亜ｱ]", "[亜ｱ]"},
    });
}

TEST_F(EditingCommands, WesternText) {
    SetLayout(kFoldWidth, 4, "CP1252");
    // The OEM byte for "é" is 0x82, which CP1252 shows as "‚". The euro sign has no OEM byte and
    // becomes "?".
    Check({
        {ConvertAnsiToOem, "[é|a€]é", "[‚|a?]é"},
        {ConvertOemToAnsi, "[‚]", "[é]"},
        {Capitalize, "[naïve]", "[Naïve]"},
    });
}

TEST_F(EditingCommands, SplitAndJoin) {
    // The line end behind nine columns goes and the one behind eight stays; two tabs and "0" also
    // make nine. With g_joinLinesTightly set, short lines are joined as well.
    Check({
        {SplitLines, "01[234567890123456789a]b", "01[23456789|0123456789|a]b"},
        {SplitLines, "[a|0123456789b]", "[a|0123456789|b|]"},
        {JoinLines, "[012345678|01234567|\t\t0|]x", "[01234567801234567|\t\t0]x"},
        {JoinLines, "[012345678]|x", "[012345678]|x"},
    });
    g_joinLinesTightly = 1;
    Check({{JoinLines, "a[b|\n|あ|]c", "a[bあ]c"}});
    const TextRange tooMuch = Load("[" + Repeat("a", 30'721) + "]");
    EXPECT_EQ(JoinLines(model_.Rows(), tooMuch).refusal, Str::SelectionTooLarge);
}

TEST_F(EditingCommands, IndentAndUnindentWholeLines) {
    // The range grows to whole text lines, not display rows, so the wrapped line gets one tab at
    // its true start. A line that the selection only touches at its start is left alone.
    // Unindenting removes up to four columns: two full-width spaces, or three spaces and the tab
    // that ends at column 4.
    Check({
        {IndentLines, "x|0123456789a[b||c]d|e", "x|[\t0123456789ab|\t|\tcd|]e"},
        {IndentLines, "[a|]b", "[\ta|]b"},
        {UnindentLines, "[　　　a|   \t\tb|c|  ]", "[　a|\tb|c|]"},
    });
    g_cabinet.live.form.spacesForTab = 1;
    Check({{IndentLines, "a[b]", "[    ab]"}});
}

TEST_F(EditingCommands, AlignsSelectedLines) {
    // Old leading blanks are dropped before the new ones are worked out against the ten columns.
    // Centred, "abc" leaves seven columns and gets three spaces; nine digits leave one and get
    // none.
    Check({
        {Align(Alignment::Left), " [a|\t　b| | c]d|  e", "[a|b||cd|]  e"},
        {Align(Alignment::Right), "[abc||      012345|あ]", "[\t   abc||\t012345|\t\tあ]"},
        {Align(Alignment::Center), "[abc|012345678| 0123456789a]",
         "[   abc|012345678|0123456789a]"},
    });
    TextRange lines = Load("[" + Repeat(" a|", 2001) + "]");
    EXPECT_EQ(AlignLines(model_.Rows(), lines, Alignment::Left).refusal, Str::SelectionTooLarge);
    // One line " a" with its CR LF is four bytes, so this leaves out the first line and brings the
    // count down to 2000, which is accepted.
    lines.begin += 4;
    EXPECT_EQ(AlignLines(model_.Rows(), lines, Alignment::Left).edits.size(), 2000);
}

TEST_F(EditingCommands, AlignsAtTheCaret) {
    EXPECT_EQ(AlignAt("x| abc|", {9, 1}, Alignment::Center), "x|[   ]abc|");
    EXPECT_EQ(AlignAt("x|", {0, 1}, Alignment::Right), "[]x|");
    EXPECT_EQ(AlignAt(" 0123456789a", {0, 0}, Alignment::Right), "refused");
    // From here on only the text from the caret onwards moves. In "ab c" the blanks are rewritten
    // so that "c" ends at column 10, and a caret beyond the line's text is refused.
    g_moveFromLineTop = 0;
    EXPECT_EQ(AlignAt("ab c|", {2, 0}, Alignment::Right), "ab[  \t ]c|");
    EXPECT_EQ(AlignAt("ab  c|", {2, 0}, Alignment::Left), "ab[]c|");
    EXPECT_EQ(AlignAt("ab|", {7, 0}, Alignment::Left), "refused");
    EXPECT_EQ(AlignAt("ab|", {0, 1}, Alignment::Left), "refused");
}

TEST_F(EditingCommands, InsertsAStringOnEachRow) {
    using enum InsertionPosition;
    // Numbers count rows as they stand after the earlier insertions. In the second case the first
    // line grows to eleven characters and wraps, so the row with "a" is 4 instead of 3. In the
    // fourth case the text is folded anew after the first "> ", and the second one goes in before
    // "8".
    Check({
        {String(LineEnd, "$l:$c"), "[a|bc|d]", "[a1:2|bc2:3|d]"},
        {String(LineEnd, "$l"), "[0123456789|0123456789a|b|]", "[01234567891|0123456789a4|b5|]"},
        {String(LineTop, "$l>"), "x|a[b|012345678|c]|d", "x|[2>ab|3>012345678|5>c|]d"},
        {String(LineTop, "> "), "[0123456789abcd]", "[> 01234567> 89abcd]"},
        {String(LineTop, "0123456789$l"), "[a|b]", "[01234567891a|01234567893b]"},
    });
    g_valiableInsertion = 0;
    Check({{String(LineTop, "$l$c"), "[a|b]", "[78a|78b]"}});
}

TEST_F(EditingCommands, ManyEditsAtOnceEqualTheSameEditsOneByOne) {
    const Command commands[] = {
        IndentLines, UnindentLines,           SplitLines,
        JoinLines,   Align(Alignment::Right), String(InsertionPosition::LineTop, "/*")};
    const std::string pieces[] = {"a", "abcd", " ", "\t", "\r\n", "*/", Sjis("表"), Sjis("　")};
    // The fixed seed gives the same texts and selections on every run, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 600; ++round) {
        std::string text;
        for (int i = 0; i < 60; ++i) text += pieces[random() % std::size(pieces)];
        TextModel models[2];
        for (TextModel& model : models) {
            model.SetLayout(
                {.foldWidth = kFoldWidth, .wordWrap = round % 5 == 0, .leadBytes = true}, 700);
            model.Load(text);
            for (Offset cr = 0; cr < model.Length(); ++cr) {
                if (model.Rows().IsLineEnd(cr)) model.GetMarks().bookmarks.push_back(cr);
            }
        }
        auto& [atOnce, oneByOne] = models;
        const RowIndex& rows = atOnce.Rows();
        // CharStart keeps both ends off the second half of a double-byte character. The braces fix
        // the order in which the two random numbers are drawn.
        const TextRange selection{rows.CharStart(random() % 20),
                                  rows.CharStart(25 + random() % 99)};
        const EditPlan plan = commands[round % std::size(commands)](rows, selection);

        atOnce.ReplaceEach(plan.edits);
        // The plan's ranges count in the unchanged text, so each edit moves by the growth of those
        // before it: after a tab put in at 0, an edit planned for 5 goes to 6.
        int shift = 0;
        for (const Edit& edit : plan.edits) {
            oneByOne.Replace({edit.range.begin + shift, edit.range.end + shift}, edit.bytes);
            shift += edit.Growth();
        }
        ASSERT_EQ(atOnce.GetMarks(), oneByOne.GetMarks()) << round;
        for (int row = 0; row <= oneByOne.Rows().RowCount(); ++row) {
            ASSERT_EQ(rows.RowRange(row), oneByOne.Rows().RowRange(row)) << round;
        }
        // Both models must pass through the same texts on the way back and run out of undo steps
        // together.
        for (bool undone = true; undone;) {
            ASSERT_EQ(atOnce.Text().View(), oneByOne.Text().View()) << round;
            undone = atOnce.Undo().has_value();
            ASSERT_EQ(oneByOne.Undo().has_value(), undone) << round;
        }
    }
}

TEST_F(EditingCommands, ACommandThatDoesNotFitChangesNothing) {
    SetLayout(250, 4);
    // The text is one byte short of the maximum. The first tab alone would fit and the second
    // would not, so a model that applied edits until one failed would leave a half-done command.
    model_.Load("a\r\nb\r\n" + std::string(kMaxTextLength - 7, 'c'));
    EXPECT_EQ(model_.ReplaceEach(IndentLines(model_.Rows(), {0, 6}).edits),
              EditResult::OverMaximum);
    EXPECT_EQ(model_.Length(), kMaxTextLength - 1);
    EXPECT_FALSE(model_.CanUndo());
}

TEST_F(EditingCommands, BracketsNestAndAreNeverTrailBytes) {
    // The second bytes of these two characters are "{" and "}".
    model_.Load(Sjis("(({ボ<マ}) x"));
    // Offsets count bytes: the two kana take 3 to 4 and 6 to 7, which puts "}" at 8 and ")" at 9.
    // The bracket at 0 has no partner, and 12 is the end of the text.
    const std::pair<Offset, std::optional<Offset>> cases[] = {{0, {}}, {1, 9},  {9, 1},   {2, 8},
                                                              {8, 2},  {5, {}}, {11, {}}, {12, {}}};
    for (const auto& [pos, partner] : cases) {
        EXPECT_EQ(FindBracketPair(model_.Rows(), pos), partner) << pos;
    }
}

TEST_F(EditingCommands, JumpTargets) {
    using Parsed = std::pair<std::string, std::optional<int>>;
    // The typed number counts from 1 and the result from 0, so "0" names no line. Letters after
    // the digits are ignored here but make an offset invalid. An offset with a leading zero is
    // still decimal, and a hexadecimal one that is too large is cut to the largest int.
    for (const auto& [text, line] : std::initializer_list<Parsed>{
             {"1", 0}, {" +12ab", 11}, {"-3", -4}, {"0", {}}, {"", {}}, {"1000000", {}}}) {
        EXPECT_EQ(ParseJumpLine(text), line) << text;
    }
    for (const auto& [text, offset] : std::initializer_list<Parsed>{{"0x1F", 31},
                                                                    {"031", 31},
                                                                    {"-1", -1},
                                                                    {"0XFFFFFFFF", 0x7FFFFFFF},
                                                                    {"0x", {}},
                                                                    {"12ab", {}},
                                                                    {"", {}},
                                                                    {"12345678901", {}}}) {
        EXPECT_EQ(ParseJumpOffset(text), offset) << text;
    }

    model_.Load(Bytes("0123456789a|b|"));
    EXPECT_EQ(RowOfJumpLine(model_.Rows(), 1, LineCounting::TextLines), 2);
    EXPECT_EQ(RowOfJumpLine(model_.Rows(), 2, LineCounting::TextLines), std::nullopt);
    EXPECT_EQ(RowOfJumpLine(model_.Rows(), 2, LineCounting::DisplayRows), 2);
    EXPECT_EQ(RowOfJumpLine(model_.Rows(), 3, LineCounting::DisplayRows), std::nullopt);
    EXPECT_EQ(RowOfJumpLine(model_.Rows(), -4, LineCounting::TextLines), std::nullopt);
}

TEST(StringInsertion, TakesOnlyBlocksThatTheDialogCouldMake) {
    const StringInsertion insertion{InsertionPosition::LineEnd, "ab"};
    EXPECT_EQ(insertion.Serialize(), Le32({2, 2}) + Nul("ab"));
    EXPECT_EQ(StringInsertion::Parse(insertion.Serialize()), insertion);
    // In turn these are cut short, hold a position above and below the valid ones, give a length
    // that does not fit the text, lack the closing NUL, contain a line end, and are too long.
    for (const std::string& block :
         {Le32({0}), Le32({3, 1}) + Nul("a"), Le32({-1, 1}) + Nul("a"), Le32({0, 2}) + Nul("a"),
          Le32({0, 1}) + "a", Le32({0, 1}) + Nul("\r"), Le32({0, 81}) + Nul(Repeat("a", 81))}) {
        EXPECT_EQ(StringInsertion::Parse(block), std::nullopt);
    }
}

}  // namespace
