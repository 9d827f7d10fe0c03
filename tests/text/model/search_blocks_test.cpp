/*
 * Checks the byte layouts in which the find history, the extract settings, the conversion rules
 * and the recorded search requests are kept. Blocks go through shared helpers: Validate goes over
 * the bytes first, Load then reads them with a fresh reader, and Save has to give the same bytes
 * back. Requests have no block and are encoded and decoded directly. Expected bytes are spelled
 * out field by field, so a changed order or width of fields shows up here.
 */
#include <gmock/gmock.h>

#include "support/bytes.h"
#include "text/model/extract_settings.h"
#include "text/model/find_context.h"
#include "text/model/free_conversion.h"
#include "text/model/search_requests.h"

namespace {

using testing::ElementsAre;

// Validate returns nothing, so its verdict is read from the reader. Left-over bytes count as a
// refusal, which makes a block end exactly where its fields do.
bool Accepts(const DataBlock& block, const std::string& bytes, IntWidth width = IntWidth::Bits32) {
    ByteReader reader(bytes);
    block.Validate(reader, width);
    return reader.Ok() && reader.AtEnd();
}

std::string Saved(const DataBlock& block) {
    ByteWriter writer;
    block.Save(writer);
    return writer.Take();
}

// Also checks that the block is written back as it was, and that no part of it is a block.
template <class Block>
Block Loaded(const std::string& bytes) {
    Block block;
    EXPECT_TRUE(Accepts(block, bytes));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(Accepts(block, bytes.substr(0, size))) << size;
    }
    ByteReader reader(bytes);
    // A function that returns a value cannot use ASSERT, so this load runs even if the checks
    // above have failed.
    block.Load(reader, IntWidth::Bits32);
    EXPECT_EQ(Saved(block), bytes);
    return block;
}

TEST(FindContext, KeepsTwentyDifferentStringsWithTheNewestFirst) {
    CFindContext context;
    EXPECT_EQ(context.AddFindString(""), 0);
    // a to u are 21 strings, so a drops out. Entry 5 is then p, and adding it again moves it to
    // the front without a second copy, which leaves 20. P differs from p only in case, yet it
    // counts as new and pushes out b.
    for (char c = 'a'; c <= 'u'; ++c) context.AddFindString({&c, 1});
    EXPECT_EQ(context.AddFindString(context.FindHistory()[5]), 20);
    context.AddFindString("P");
    std::string order;
    for (const std::string& entry : context.FindHistory()) order += entry;
    EXPECT_EQ(order, "Pputsrqonmlkjihgfedc");

    // A string that is too long is cut when it is added, whereas a stored block with such a string
    // is refused as a whole.
    context.AddReplaceString(Repeat("x", 81));
    EXPECT_THAT(context.ReplaceHistory(), ElementsAre(Repeat("x", 80)));
}

TEST(FindContext, HasItsBlockInBothWidths) {
    const std::string lists = Padded("", 52) + Nul("new") + Nul("old") + Nul("r") + Nul("/*.c");
    // The first three integers are the lengths of the three lists, whose strings follow the
    // 52-byte field one after another: two to find, one replacement and one pattern.
    const auto context = Loaded<CFindContext>(Le32({2, 1, 1, 6, 0, 0}) + lists);
    EXPECT_THAT(context.FindHistory(), ElementsAre("new", "old"));
    EXPECT_THAT(context.PatternHistory(), ElementsAre("/*.c"));
    EXPECT_EQ(context.options, (MatchOptions{false, true, false}));
    EXPECT_EQ(Saved(CFindContext()), Le32({0, 0, 0, 0, 1, 1}) + Padded("", 52));

    // Only the six integers take the narrower width; the rest of the block is the same.
    EXPECT_TRUE(Accepts(context, Le16({2, 1, 1, 6, 0, 0}) + lists, IntWidth::Bits16));
    const auto withFinds = [](long count, const std::string& entry) {
        return Le32({count, 0, 0, 0, 1, 1}) + Padded("", 52) + Repeat(Nul(entry), count);
    };
    EXPECT_TRUE(Accepts(context, withFinds(20, Repeat("x", 80))));
    EXPECT_FALSE(Accepts(context, withFinds(21, "x")));
    EXPECT_FALSE(Accepts(context, withFinds(1, Repeat("x", 81))));
}

TEST(ExtractSettings, HasItsBlock) {
    const auto entry = [](std::string_view text, long position, long count) {
        return Nul(Sjis(text)) + Le32({position, count});
    };
    EXPECT_EQ(Saved(CExtractSettings()),
              Le32({3, 0, 1, 0}) + Nul("==========") + Le32({0, 0, 1, 0, 0, 1}) +
                  entry("More (Enter to show  E:Quit)", 0, 2) + Le32({1}) +
                  entry("    Subject:", -1, 1) + Le32({1}) +
                  entry("Next (1:Del 2:Save 3:Reply 4:Reply+Del 5:Fwd 6:Fwd+Del E:Quit)", -1, 1));

    // The last of the six integers is the length of the first list. The two zeros at the end are
    // the lengths of the other two lists, which are empty.
    const auto withStep1 = [](long count, const std::string& one) {
        return Le32({2, 1, 0, 1}) + Nul("-") + Le32({1, 0, 0, 1, 1, count}) + Repeat(one, count) +
               Le32({0, 0});
    };
    // Five entries are the most, and a position may go down to -10000.
    const auto settings = Loaded<CExtractSettings>(withStep1(5, entry("a", -10'000, 10'000)));
    EXPECT_EQ(settings.step1Mode, ExtractMode::Extract);
    EXPECT_EQ(settings.step2Mode, ExtractMode::Delete);
    EXPECT_FALSE(settings.showProgress);
    EXPECT_FALSE(Accepts(settings, withStep1(6, entry("a", 0, 1))));
    // Each of these breaks one limit: an empty text, a text over 80 bytes, a position over 10000
    // and a count of zero.
    for (const std::string& bad :
         {entry("", 0, 1), entry(Repeat("a", 81), 0, 1), entry("a", 10'001, 1), entry("a", 0, 0)}) {
        EXPECT_FALSE(Accepts(settings, withStep1(1, bad)));
    }
}

TEST(FreeConversion, HasItsBlock) {
    // Each side of a rule is a class number and a text. The text is written even when it is empty,
    // so the layout does not depend on the class.
    const std::string rule = Le32({23}) + Nul("") + Le32({13}) + Nul("");
    const auto conversion =
        Loaded<CFreeConversion>(Le32({2, 0, 1}) + Nul("from") + Le32({1}) + Nul("to") + rule);
    EXPECT_FALSE(conversion.toNewDocument);
    EXPECT_EQ(conversion.rules[0].to.text, "to");
    EXPECT_EQ(conversion.rules[1].from.kind, ConversionClass::FullDigit);
    // The count agrees with the rules that follow, so it is the number 11 itself that is refused.
    EXPECT_FALSE(Accepts(conversion, Le32({11, 1}) + Repeat(rule, 11)));
}

TEST(SearchRequests, AreRecordedWithTheirLaterOptionsLast) {
    const MatchOptions current{.regularExpression = true};
    const SearchRequest replace{SearchAction::Replace, "a", "b", {true, false, false}};
    const std::string older = Le32({0, 0, 1, 0, 1, 1}) + Nul("a") + Nul("b");
    EXPECT_EQ(EncodeRequest(replace), older + Le32({0, 0}));
    EXPECT_EQ(DecodeSearchRequest(older + Le32({0, 0}), current), replace);
    // A record without its last two integers is still accepted, and the options they would hold
    // come from `current`. That is why both are true here, while the full record above gives
    // false.
    EXPECT_EQ(DecodeSearchRequest(older, current)->options, (MatchOptions{true, true, true}));
    // What follows the strings must be complete options, so a stray byte spoils the whole record.
    EXPECT_EQ(DecodeSearchRequest(older + "x", current), std::nullopt);
    EXPECT_EQ(
        DecodeSearchRequest(Le32({1, 0, 0, 0, 0, 1}) + Nul(Repeat("a", 81)) + Nul(""), current),
        std::nullopt);

    const FindInFilesRequest files{"a", "/*.c", {true, true, true}, false};
    const std::string bytes = Le32({0, 1}) + Nul("a") + Nul("/*.c") + Le32({1, 1});
    EXPECT_EQ(EncodeRequest(files), bytes);
    EXPECT_EQ(DecodeFindInFilesRequest(bytes, {}), files);
    // An empty string to find gives no request.
    EXPECT_EQ(DecodeFindInFilesRequest(Le32({0, 1}) + Nul("") + Nul("/*"), {}), std::nullopt);
}

}  // namespace
