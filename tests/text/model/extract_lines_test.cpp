/*
 * Checks how ExtractLines picks blocks of lines in two steps, the second working on what the first
 * left. The tables use one-character lines, so that AsLines and Extracted can show input and
 * output as short strings. Each row is run in both modes, to delete the blocks and to extract
 * them. The last tests cover both steps together, the counts and the grouping of digits.
 */
#include "text/model/extract_lines.h"

#include <gtest/gtest.h>

#include "support/bytes.h"

namespace {

using enum ExtractMode;

// Each character is one line.
std::string AsLines(std::string_view characters) {
    std::string text;
    for (const char c : characters) text += std::string{c} + "\r\n";
    return text;
}

// The lines of the output, with "|" for a separator.
std::string Extracted(std::string_view characters, CExtractSettings settings) {
    settings.addSeparator = true;
    settings.separator = "|";
    const std::string output = ExtractLines(AsLines(characters), settings).output;
    std::string firsts;
    // Takes the first byte of each output line. Each line must end in a line feed: without one,
    // find fails and adding 1 wraps round to 0, which starts the walk again.
    for (std::size_t at = 0; at < output.size(); at = output.find('\n', at) + 1)
        firsts += output[at];
    return firsts;
}

TEST(ExtractLines, Step1TakesBlocksAtADistance) {
    const struct {
        const char* lines;
        int position;
        int count;
        const char* extracted;
        const char* left;
    } cases[] = {{"aXbcXXd", 0, 2, "|Xb|XX", "acd"}, {"aXXcd", 2, 1, "|c", "aXXd"},
                 {"abcdXe", -3, 2, "|bc", "adXe"},   {"abXcd", -1, 3, "|bXc", "ad"},
                 {"aXbc", -5, 2, "|aX", "bc"},       {"abXX", -1, 2, "|a|bXX", ""},
                 {"abX", 3, 1, "", "abX"},           {"aXb", 0, 9, "|Xb", "a"}};
    for (const auto& [lines, position, count, extracted, left] : cases) {
        CExtractSettings settings;
        settings.steps = ExtractSteps::First;
        settings.step1 = {{"x", position, count}};
        // Filled in to show that a step which is not chosen has no effect, whatever its patterns.
        settings.step2Starts = {{"a"}};
        EXPECT_EQ(Extracted(lines, settings), left) << lines;
        settings.step1Mode = Extract;
        EXPECT_EQ(Extracted(lines, settings), extracted) << lines;
    }
}

TEST(ExtractLines, Step2TakesBlocksFromAStartToAnEnd) {
    const struct {
        const char* lines;
        int start;
        int end;
        const char* extracted;
        const char* left;
    } cases[] = {{"aSbEcSE", 0, 0, "|SbE|SE", "ac"}, {"aSbEcSd", 0, -1, "|Sb|Sd", "aEc"},
                 {"SEbEcd", 2, 1, "|bEc", "SEd"},    {"aSEbSE", -3, 0, "|aSE|bSE", ""},
                 {"aSbESE", -1, -1, "|aSb|ES", "E"}, {"SabcESE", 0, -3, "|Sa", "bcESE"},
                 {"SESaE", 0, 1, "|SES", "aE"},      {"aSb", 2, 0, "", "aSb"}};
    // The end is looked for from where the block starts, not from the matching line: in "SEbEcd" a
    // start of 2 leads to "b", so the first E is passed over and the block ends one line after the
    // second. Without an end the block runs to the last line.
    for (const auto& [lines, start, end, extracted, left] : cases) {
        CExtractSettings settings;
        settings.steps = ExtractSteps::Second;
        settings.step1 = {{"a"}};
        settings.step1Mode = Extract;
        settings.step2Starts = {{"S", start}};
        settings.step2Ends = {{"E", end}};
        EXPECT_EQ(Extracted(lines, settings), extracted) << lines;
        settings.step2Mode = Delete;
        EXPECT_EQ(Extracted(lines, settings), left) << lines;
    }
}

TEST(ExtractLines, Step2WorksOnWhatStep1Left) {
    CExtractSettings settings;
    settings.options.regularExpression = true;
    settings.addSeparator = true;
    // Step 1 deletes "#end" alone, by the first pattern, and "x#" with the "begin" after it, by
    // the second. Five of the eight lines are left, in two deleted blocks, and step 2 takes four
    // of those five.
    settings.step1 = {{"^#", 0, 1}, {"#", 0, 2}};
    settings.step2Starts = {{"begin$"}};
    settings.step2Ends = {{"end"}};
    const Extraction result =
        ExtractLines("begin\r\n#end\r\na\r\nend\r\nx#\r\nbegin\r\nb\r\nbegin", settings);
    EXPECT_EQ(result.output, "==========   1/2\r\nbegin\r\na\r\nend\r\n==========   2/2\r\nbegin");
    EXPECT_EQ(result.step1, (ExtractStepCounts{8, 5, 2}));
    EXPECT_EQ(result.step2, (ExtractStepCounts{5, 4, 2}));
    EXPECT_FALSE(result.malformedPattern);

    // A malformed end pattern is reported even though the text has no line that starts a block.
    settings.step2Ends = {{"[]"}};
    EXPECT_TRUE(ExtractLines("a", settings).malformedPattern);
    settings.step1.clear();
    settings.step2Starts.clear();
    EXPECT_EQ(ExtractLines("a", settings).output, "");
}

TEST(ExtractLines, GroupsThousands) {
    EXPECT_EQ(FormatThousands(999), "999");
    EXPECT_EQ(FormatThousands(100'000), "100,000");
    EXPECT_EQ(FormatThousands(1'234'567), "1,234,567");
}

}  // namespace
