/*
 * Feeds hand-built blocks of settings to their readers and checks what is taken over and what is
 * refused. A block is a run of little-endian 32-bit integers, with text that is NUL-terminated or
 * padded to a fixed width. The form and colour readers work on top of settings passed in, so what
 * a block does not mention keeps its value; the options reader fills a draft instead. The Format
 * functions write the same layouts, which lets the tests compare bytes after a round trip.
 */
#include <gmock/gmock.h>

#include "custom/model/cabinet_blocks.h"
#include "custom/model/edit_options.h"
#include "custom/model/keyword_text.h"
#include "shell/model/settings.h"
#include "support/bytes.h"

namespace {

using testing::ElementsAre;

TEST(FormBlock, HoldsThirteenValuesOfWhichTheLastTwoAreOptional) {
    CabinetSettings start;
    // Not part of the block, so the 7 must come through unchanged.
    start.form.lineSpacing = 7;
    start.columnOut = 1;
    // The values differ from one another so that two swapped fields would show. They also prove
    // that most flags are taken as they are, 11 to 19 included.
    const std::string eleven = Le32({2, 250, 20, 1, 11, 12, 13, 14, 15, 16, 17});

    const auto full = ReadFormBlock(eleven + Le32({18, 19}), start);
    ASSERT_TRUE(full);
    const CabinetForm& form = full->form;
    EXPECT_EQ(form.documentType, DocumentType::Cpp);
    EXPECT_THAT((std::vector{form.columns, form.tabWidth, form.numberTextLines, form.freeCursor,
                             form.autoIndent, form.showEnterMark, form.showTabMark,
                             form.saveBookmarks, form.saveTextMarks, form.wordWrap,
                             form.spacesForTab, full->columnOut, form.lineSpacing}),
                ElementsAre(250, 20, 1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 7));
    EXPECT_EQ(FormatFormBlock(*full), eleven + Le32({18, 19}));
    // Without the last two values, spacesForTab is 0 as in the settings passed in and columnOut is
    // their 1. The result is always written with all thirteen.
    EXPECT_EQ(FormatFormBlock(ReadFormBlock(eleven, start).value()), eleven + Le32({0, 1}));
    EXPECT_EQ(FormatFormBlock(ReadFormBlock(eleven + Le32({1}), start).value()),
              eleven + Le32({1, 1}));
}

TEST(FormBlock, RefusesWhatThePageWould) {
    const std::string flags = Repeat(Le32({0}), 7);
    // Values just outside their ranges: type -1 and 3, columns 9 and 251, tab width 1 and 21, and
    // 2 for numberTextLines. The last two blocks are one integer short and one byte too long.
    for (const std::string& block :
         {Le32({3, 80, 4, 0}) + flags, Le32({-1, 80, 4, 0}) + flags, Le32({0, 9, 4, 0}) + flags,
          Le32({0, 251, 4, 0}) + flags, Le32({0, 80, 1, 0}) + flags, Le32({0, 80, 21, 0}) + flags,
          Le32({0, 80, 4, 2}) + flags, Le32({0, 80, 4}) + flags, Le32({0, 80, 4, 0}) + flags + "x"})
        EXPECT_FALSE(ReadFormBlock(block, {})) << testing::PrintToString(block);
}

TEST(ColorsBlock, CountsThePaletteFromZero) {
    // Index 1 with bit 0x8000 gives 0x80FF0000, and 16 or more gives 0. The bookmark and text mark
    // colours, 5 and 6, get the top bit although their index lacks 0x8000.
    const std::string block = Le32({15, 0x8001, 0x7FFFFFFF, 5, 16, 2, 6, 3, 7, 8});
    const CabinetForm form = ReadColorsBlock(block, {}).value().form;
    EXPECT_THAT(
        (std::vector{form.cKeywordColor, form.cppKeywordColor, form.enterMarkColor,
                     form.bookmarkColor, form.tabMarkColor, form.keywordColor, form.textMarkColor,
                     form.commentColor, form.textColor, form.backgroundColor}),
        ElementsAre(0xC0C0C0, 0x80FF0000, 0, 0x800000FF, 0, 0xFFFF00, 0x8000FFFF, 0x00FF00,
                    0xFFFFFF, 0x800000));
    EXPECT_FALSE(ReadColorsBlock(block.substr(1), {}));
}

TEST(FontBlock, NeedsSixtyBytesAndASizeThatCanBeChosen) {
    const auto block = [](long points) {
        // Seven integers and a face name of 32 bytes make the 60 bytes required.
        return Le32({points, 0, 0, 0, 400, 0, 0}) + Padded("Face", 32);
    };
    // The second argument is the largest size allowed: 75 passes, 76 does not.
    EXPECT_EQ(ReadFontBlock(block(75), 75).value().faceName, "Face");
    for (const std::string& bad : {block(76), block(0), block(-13), block(10).substr(0, 59)})
        EXPECT_FALSE(ReadFontBlock(bad, 75));
}

TEST(NewCabinetBlock, IsCheckedLikeTheDialog) {
    const std::string block = Le32({3}) + Nul("/a/b.cab");
    EXPECT_EQ(FormatNewCabinetBlock(ReadNewCabinetBlock(block).value()), block);
    // In turn: a number above 3, an empty name, a name that ends in a slash, a missing NUL and a
    // name of 129 characters.
    for (const std::string& bad : {Le32({4}) + Nul("a"), Le32({0}) + Nul(""), Le32({0}) + Nul("a/"),
                                   Le32({0}) + "a", Le32({0}) + Nul(std::string(129, 'a'))})
        EXPECT_FALSE(ReadNewCabinetBlock(bad)) << testing::PrintToString(bad);

    // "html" counts as an extension and is kept, the longer "longer" does not, and the dots of
    // "../" are not taken for one.
    EXPECT_EQ(WithCabinetExtension("a.html"), "a.html");
    EXPECT_EQ(WithCabinetExtension("a.longer"), "a.longer.cab");
    EXPECT_EQ(WithCabinetExtension("../ab"), "../ab.cab");
}

std::string OptionsBlock(long count, const std::string& stops, const std::string& columnOut) {
    // The stops fill a fixed 80 bytes, room for 20 integers, whatever the count says. The length
    // of the string does not include its NUL.
    return Le32({0, 1, 2, 3, 4, count}) + Padded(stops, 80) + Le32({std::ssize(columnOut)}) +
           Nul(columnOut);
}

TEST(OptionsBlock, GoesIntoTheDraftOnly) {
    const std::string block = OptionsBlock(2, Le32({7, 249}), ".,");
    SettingsDraft draft;
    ASSERT_TRUE(ReadOptionsBlock(block, draft));
    EXPECT_THAT(
        (std::vector{draft[g_cabinetSave], draft[g_colorAreaComment], draft[g_initialCabinet],
                     draft[g_initialCabinetMode], draft[g_enableTabPosition]}),
        ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(draft[g_tabStops], ElementsAre(7, 249));
    EXPECT_EQ(FormatOptionsBlock(draft), block);
    // Reading changes the draft alone; the global setting still has its default.
    EXPECT_EQ(g_tabStops, g_defaultTabStops);

    SettingsDraft oldest;
    // A block may stop after two integers. The settings it does not reach stay unchanged in the
    // draft.
    ASSERT_TRUE(ReadOptionsBlock(Le32({0, 1}), oldest));
    EXPECT_TRUE(oldest.Changed(g_cabinetSave));
    EXPECT_FALSE(oldest.Changed(g_initialCabinet, g_tabStops, g_columnOutString));
}

TEST(OptionsBlock, RefusesWhatThePageWould) {
    const std::string good = OptionsBlock(0, "", "ab");
    // One and three integers are neither the short form nor the full one. Stops must rise, so {7,
    // 7} fails, and stay below 250; the string may have at most 40 characters.
    for (const std::string& block :
         {Le32({1}), Le32({1, 1, 1}), good.substr(0, good.size() - 1), OptionsBlock(21, "", ""),
          OptionsBlock(-1, "", ""), OptionsBlock(2, Le32({7, 7}), ""),
          OptionsBlock(1, Le32({250}), ""), OptionsBlock(0, "", std::string(41, '.'))}) {
        SettingsDraft draft;
        EXPECT_FALSE(ReadOptionsBlock(block, draft)) << testing::PrintToString(block);
    }
}

TEST(KeywordText, KeepsToItsLimits) {
    using Lines = std::vector<std::string>;
    const auto followed = [](Lines lines, const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    const Lines full(200, "k");
    const std::string longest(30, 'w');
    // The limits are 200 words, 30 characters a word and a total: 199 × 30 + 28 passes, one
    // character more does not. After a full list one empty line is accepted, two are refused like
    // a 201st word.
    const std::pair<Lines, int> cases[] = {
        {full, 0},
        {followed(full, {""}), 0},
        {followed(full, {"", ""}), 59405},
        {followed(full, {"k"}), 59405},
        {{longest + "w"}, 59404},
        {followed(Lines(199, longest), {std::string(28, 'w')}), 0},
        {followed(Lines(199, longest), {std::string(29, 'w')}), 59403},
    };
    // An accepted text has no refusal, and the id of an empty Message, 0, takes its place in the
    // comparison.
    for (const auto& [lines, refusal] : cases)
        EXPECT_EQ(ReadKeywordLines(lines).refusal.value_or(Message{}).id, refusal) << lines.back();
    EXPECT_THAT(ReadKeywordLines(Lines{"", "a", "", longest}).keywords, ElementsAre("a", longest));
}

}  // namespace
