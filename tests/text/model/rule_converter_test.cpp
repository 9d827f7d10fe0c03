/*
 * Checks that Shift_JIS text is converted by a list of rules as expected, and that rows of rules
 * are read into such a list or refused. The fixture turns the global font flag on before each of
 * its tests and off afterwards, so that no other test inherits it. Its helper takes and gives
 * UTF-8, which keeps the cases readable while the converter itself works on Shift_JIS bytes.
 */
#include "text/model/rule_converter.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "support/bytes.h"

namespace {

using enum ConversionClass;

class RuleConverter : public testing::Test {
protected:
    void SetUp() override { g_isShiftJisFont = true; }
    void TearDown() override { g_isShiftJisFont = false; }

    static std::string Convert(std::string_view utf8, const std::vector<ConversionRule>& rules) {
        return Iconv(ConvertByRules(Sjis(utf8), rules).text, "CP932", "UTF-8");
    }
};

TEST_F(RuleConverter, EachClassBecomesEveryOtherOfItsFamilyAndLeavesTheRestAlone) {
    // The texts of a family correspond character by character, so converting one whole text must
    // give another. A half-width letter with its sound mark counts as one character: ｶﾞ pairs with
    // ガ and が.
    const std::vector<std::vector<std::pair<ConversionClass, std::string>>> families = {
        {{HalfSpace, " "}, {FullSpace, "　"}},
        {{HalfSymbol, "!\"#$%&'()*+,-./;:<=>?@[\\]^_{|}~"},
         {FullSymbol, "！”＃＄％＆’（）＊＋，－．／；：＜＝＞？＠［￥］＾＿｛｜｝￣"}},
        {{HalfDigit, "059"}, {FullDigit, "０５９"}},
        {{HalfUpper, "AMZ"}, {HalfLower, "amz"}, {FullUpper, "ＡＭＺ"}, {FullLower, "ａｍｚ"}},
        {{HalfKanaMark, "｡｢｣､･ﾞﾟ"}, {FullKanaMark, "。「」、・゛゜"}},
        {{HalfKatakana, "ｧｦｶﾞﾊﾟﾐﾑﾝ"},
         {FullKatakana, "ァヲガパミムン"},
         {FullHiragana, "ぁをがぱみむん"}}};
    for (const auto& family : families) {
        for (const auto& [from, source] : family) {
            // These characters belong to no class, so they must survive every rule.
            std::string others = "`｀ー漢\t\r\n";
            for (const auto& anyFamily : families) {
                for (const auto& [kind, text] : anyFamily) {
                    // The sound marks among the half-width katakana are a class of their own.
                    if (kind != from && !(from == HalfKanaMark && kind == HalfKatakana))
                        others += text;
                }
            }
            // Where `to` equals `from`, the pair is not allowed and the text must come back
            // unchanged.
            for (const auto& [to, result] : family) {
                EXPECT_EQ(IsAllowedPair(from, to), from != to);
                EXPECT_EQ(Convert(source + others, {{{from}, {to}}}), result + others) << source;
            }
        }
    }
}

TEST_F(RuleConverter, ACharacterWithoutACounterpartStaysReadable) {
    // ｳﾞ becomes the katakana ヴ, since Shift_JIS has no hiragana for it. ｱﾞ has no joined form, so
    // only the letter is converted and the mark stays behind it.
    EXPECT_EQ(Convert("ｰｳﾞｱﾞ", {{{HalfKatakana}, {FullHiragana}}}), "ーヴあﾞ");
    EXPECT_EQ(Convert("ヴヮヶ", {{{FullKatakana}, {FullHiragana}}}), "ヴゎヶ");
    EXPECT_EQ(Convert("ヴヮヰ", {{{FullKatakana}, {HalfKatakana}}}), "ｳﾞヮヰ");
    EXPECT_EQ(Convert("ゎゐゑ", {{{FullHiragana}, {HalfKatakana}}}), "ゎゐゑ");
}

TEST_F(RuleConverter, TheFirstRuleThatAppliesWins) {
    // The empty search text matches nowhere. The literal abc comes before the class rule and gives
    // x, d falls to the class rule, and the hyphen is deleted. A gives a, which no rule takes up
    // again. The second byte of ア is 0x41, the code of A, and must not be taken for a letter.
    EXPECT_EQ(Convert("abcd-ABCア", {{{Literal, ""}, {Literal, "!"}},
                                     {{Literal, "abc"}, {Literal, "x"}},
                                     {{HalfLower}, {HalfUpper}},
                                     {{Literal, "-"}, {Literal, ""}},
                                     {{Literal, "A"}, {Literal, "a"}}}),
              "xDaBCア");
}

TEST_F(RuleConverter, StoredRulesThatMakeNoSenseChangeNothing) {
    EXPECT_FALSE(IsAllowedPair(HalfDigit, FullUpper));
    EXPECT_EQ(Convert("1a漢", {{{HalfDigit}, {FullUpper}},
                               {{HalfLower}, {ConversionClass{99}}},
                               {{None}, {FullSpace}}}),
              "1a漢");
}

TEST_F(RuleConverter, StopsWhenTheOutputIsFull) {
    const std::vector<ConversionRule> rules = {{{Literal, "a"}, {Literal, Repeat("b", 32)}}};
    // 32763 * 32 = 1048416 bytes fit. One more replacement does not, and the output then ends with
    // the last whole one.
    EXPECT_TRUE(ConvertByRules(Repeat("a", 32'763), rules).complete);
    const RuleOutput output = ConvertByRules(Repeat("a", 32'764), rules);
    EXPECT_FALSE(output.complete);
    EXPECT_EQ(output.text.size(), 1'048'416u);
}

TEST(RuleRows, GiveTheirRulesOrTheEditToRefuse) {
    using Rules = std::vector<ConversionRule>;
    using Read = std::variant<Rules, RuleField>;
    const ConversionRule deleting{{Literal, "a"}};
    const ConversionRule empty{{}, {Literal, "ignored"}};
    const ConversionRule mismatched{{HalfDigit}, {FullUpper}};
    EXPECT_EQ(ReadRuleRows(Rules{empty, deleting}), Read(Rules{deleting}));
    // The row number counts the empty row, although that row gives no rule.
    EXPECT_EQ(ReadRuleRows(Rules{deleting, empty, mismatched}),
              Read(RuleField{2, RuleField::Side::To}));
    EXPECT_EQ(ReadRuleRows(Rules{deleting, {{HalfDigit}}}),
              Read(RuleField{1, RuleField::Side::To}));
    EXPECT_EQ(ReadRuleRows(Rules{deleting, {{Literal, Repeat("a", 81)}}}), Read(RuleField{1}));
    // No rule has been read before the mismatched row, and the answer is the default field, as for
    // a table of empty rows, instead of row 1.
    EXPECT_EQ(ReadRuleRows(Rules{empty, mismatched, deleting}), Read(RuleField{}));
    EXPECT_EQ(ReadRuleRows(Rules{empty}), Read(RuleField{}));
}

}  // namespace
