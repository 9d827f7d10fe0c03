/*
 * Checks that a text file is recognized, held in memory and written back without change, and that
 * whatever cannot survive this is reported as a loss. A test writes bytes to a temporary file,
 * loads them, and often saves the result under a second name to compare it with the first.
 * Converted text is held with CR LF line ends, and the format found on loading tells the save how
 * to restore the original ones. Many cases run with the global font flag both off and on, because
 * it decides which bytes are read as pairs.
 */
#include "text/model/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "base/code_page.h"
#include "res/strings.h"
#include "support/bytes.h"
#include "support/temp_dir.h"
#include "text/model/code_conversion.h"
#include "text/model/positions.h"

namespace {

using namespace std::string_literals;
using LineEnd::CrLf, LineEnd::Cr, LineEnd::Lf;
using TextCode::ShiftJis, TextCode::Jis, TextCode::Euc;

constexpr std::pair<LineEnd, const char*> kLineEnds[] = {{CrLf, "\r\n"}, {Cr, "\r"}, {Lf, "\n"}};

// The characters of JIS X 0208 in UTF-8, a line for each row.
std::string AllJisCharacters(const char* lineEnd) {
    std::string text;
    for (int row = 0xA1; row <= 0xFE; ++row) {
        // An empty row still gets its line end, so the text has 94 lines whatever the table holds.
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            // Iconv throws for a cell without a character, and the loop then goes on with the next
            // cell.
            try {
                text += Iconv(std::string{char(row), char(cell)}, "EUC-JP", "UTF-8");
            } catch (const std::exception&) {
                continue;  // an unassigned cell
            }
        }
        text += lineEnd;
    }
    return text;
}

class TextFileTest : public testing::Test {
protected:
    // Resets the flag after a failed ASSERT too, so that it cannot leak into the next test.
    ~TextFileTest() override { g_isShiftJisFont = false; }

    // Each call overwrites the same a.txt, so the file on disk is the one loaded last.
    LoadedFile Load(std::string_view bytes, TextCode requested = TextCode::Auto) {
        return LoadTextFile(folder_.Write("a.txt", bytes), requested);
    }
    // Passes on the format found on loading, without which the save could not restore the code and
    // the line ends.
    std::string Saved(const LoadedFile& file) {
        EXPECT_EQ(WriteConverted(folder_.Path("b.txt"), file.bytes, file.format), std::nullopt);
        return folder_.Read("b.txt");
    }

    TempDir folder_;
};

TEST_F(TextFileTest, EveryJisCharacterOpensAndSavesByteForByte) {
    constexpr std::pair<TextCode, const char*> kCodes[] = {
        {ShiftJis, "SHIFT_JIS"}, {Jis, "ISO-2022-JP"}, {Euc, "EUC-JP"}};
    const std::string text = Iconv(AllJisCharacters("\r\n"), "UTF-8", "SHIFT_JIS");
    // 6879 characters and 94 line ends of two bytes each. The check guards the test itself: if
    // Iconv refused more cells, the comparisons below would cover less without failing.
    ASSERT_EQ(text.size(), 2 * (6879 + 94));

    for (const auto& [lineEnd, ending] : kLineEnds) {
        const std::string characters = AllJisCharacters(ending);
        for (const auto& [code, charset] : kCodes) {
            for (const bool japaneseFont : {false, true}) {
                SCOPED_TRACE(charset + testing::PrintToString(ending));
                g_isShiftJisFont = japaneseFont;
                const std::string bytes = Iconv(characters, "UTF-8", charset);
                const LoadedFile file = Load(bytes);
                EXPECT_EQ(file.format, FileFormat(code, lineEnd));
                // Whatever the code and line ends of the file, the text in memory is the same
                // Shift_JIS with CR LF.
                EXPECT_TRUE(file.loss == FileLoss::None && file.bytes == text &&
                            Saved(file) == bytes);
            }
        }
    }
}

TEST_F(TextFileTest, Latin1AndUtf8OpenAndSaveByteForByte) {
    // The literal of the second line is split because the e would otherwise be read as a further
    // digit of the escape \xDF.
    const std::string lines[] = {"caf\xE9",
                                 "Gr\xF6\xDF"
                                 "e",
                                 "\xA9 \xFF",
                                 "café",
                                 "あ",
                                 "“é” €"};
    for (const std::string& line : lines) {
        for (const auto& [lineEnd, ending] : kLineEnds) {
            for (const bool japaneseFont : {false, true}) {
                g_isShiftJisFont = japaneseFont;
                const std::string bytes = line + ending + line;
                const LoadedFile file = Load(bytes);
                EXPECT_EQ(Saved(file), bytes);
                EXPECT_EQ(file.loss, FileLoss::None);
                // With the Japanese font only the round trip is required, as the bytes in memory
                // may differ from those of the file.
                EXPECT_TRUE(japaneseFont || file.bytes == line + "\r\n" + line) << line;
            }
        }
    }
}

TEST_F(TextFileTest, CleansNulsAndLoneCrs) {
    // Most line ends are CR LF, so the file is read as it is.
    const std::string bytes = "\r\n\r\n\r\na\0b\rc\r\r\n\x88\0\x88\x88\0\x88\rd\n\r"s;
    // Without the font each NUL becomes a space and each CR that has no LF after it is dropped: c
    // CR CR LF keeps one CR LF.
    EXPECT_EQ(Load(bytes).bytes,
              "\r\n\r\n\r\na bc\r\n\x88 \x88\x88 \x88"
              "d\n");
    g_isShiftJisFont = true;
    // 0x88 is now the first byte of a pair. A NUL right after it is kept as its second byte, a CR
    // in that place becomes a space, and the NUL after the full pair 0x88 0x88 becomes a space as
    // before.
    EXPECT_EQ(Load(bytes).bytes, "\r\n\r\n\r\na bc\r\n\x88\0\x88\x88 \x88 d\n"s);
    EXPECT_EQ(LoadBinaryFile(folder_.Path("a.txt")).bytes, bytes);
}

TEST_F(TextFileTest, AFileThatTheCleanUpChangesIsNotWhole) {
    // The flag in the middle is the font. A NUL or lone CR costs characters even in a file whose
    // LFs are converted, as the last case shows.
    const std::tuple<std::string, bool, FileLoss> cases[] = {
        {"a\r\nb\r\n", false, FileLoss::None},       {"a\0b\r\n"s, false, FileLoss::Characters},
        {"a\rb\r\n", false, FileLoss::Characters},   {"a\r\nb\r", false, FileLoss::Characters},
        {"\x88\0\r\n"s, true, FileLoss::None},  // a NUL that ends a pair stays
        {"\x88\rb\r\n", true, FileLoss::Characters}, {"a\0b\nc\n"s, false, FileLoss::Characters},
    };
    for (const auto& [bytes, japaneseFont, loss] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        g_isShiftJisFont = japaneseFont;
        EXPECT_EQ(Load(bytes).loss, loss);
    }
}

TEST_F(TextFileTest, AFileTooLargeToConvertIsWholeUnlessItLosesItsLineEnds) {
    const std::string largest = Repeat("abc\n", kMaxConvertedSize / 4);
    const LoadedFile converted = Load(largest);
    EXPECT_TRUE(converted.format.lineEnd == Lf && Saved(converted) == largest);

    // One byte over the limit the LFs are no longer converted, but they stay in the text and are
    // saved as they are.
    const LoadedFile lf = Load(largest + "\n");
    EXPECT_TRUE(lf.loss == FileLoss::None && Saved(lf) == largest + "\n");
    // Lone CRs cannot stay in the text, so without conversion the lines would run together.
    EXPECT_EQ(Load(Repeat("abc\r", kMaxConvertedSize / 4 + 1)).loss, FileLoss::LineEnds);
}

TEST_F(TextFileTest, AVeryLongFirstLineDoesNotHideTheLineEnds) {
    // Twice the sample size, so that a sample from the start of the file holds no line end at all.
    const std::string line(2 * kDetectionSampleSize, 'a');
    for (const auto& [lineEnd, ending] : kLineEnds) {
        const LoadedFile file = Load(line + ending + "b" + ending);
        EXPECT_EQ(file.format.lineEnd, lineEnd);
        EXPECT_TRUE(file.loss == FileLoss::None && file.bytes == line + "\r\nb\r\n");
    }
}

TEST_F(TextFileTest, AFileWhoseLineEndsASaveWouldChangeIsNotWhole) {
    const std::string lines = Repeat("abc\n", kDetectionSampleSize);
    // The odd line end lies beyond the sample, so the file is taken for LF. A save would write LF
    // there too, which the loss has to tell.
    EXPECT_EQ(Load(lines + "a\r\n").loss, FileLoss::LineEnds);
    EXPECT_EQ(Load(lines + "tr -d '\r'\n").loss, FileLoss::LineEnds);

    // One CR LF among LFs, as a patch leaves it, does not make one long line of them.
    std::string patched = "1\n2\r\n";
    for (int line = 3; line <= 200; ++line) patched += std::to_string(line) + "\n";
    const LoadedFile lf = Load(patched);
    EXPECT_EQ(lf.format.lineEnd, Lf);
    EXPECT_TRUE(lf.loss == FileLoss::LineEnds && lf.bytes.starts_with("1\r\n2\r\n3\r\n"));

    const std::string crlfLines = Repeat("abc\r\n", kDetectionSampleSize);
    // Here CR LF prevails, so nothing is converted and the single LF comes through the save.
    const LoadedFile unconverted = Load("a\n" + crlfLines);
    EXPECT_TRUE(unconverted.loss == FileLoss::None && Saved(unconverted) == "a\n" + crlfLines);
}

TEST_F(TextFileTest, TellsWhatItCouldNotRead) {
    std::string bytes(kMaxTextLength, 'a');
    EXPECT_EQ(Load(bytes).loss, FileLoss::None);

    const LoadedFile cut = Load(bytes + "b");
    EXPECT_TRUE(cut.loss == FileLoss::Cut && cut.bytes == bytes);
    EXPECT_EQ(cut.warning, Str::OverMaxCharacters);

    // 0xE9 needs a second byte in EUC, and a space cannot be one.
    EXPECT_EQ(Load("caf\xE9 ", Euc).loss, FileLoss::Characters);
    // The path is the folder itself, which cannot be read as a file.
    EXPECT_EQ(LoadTextFile(folder_.Path(), TextCode::Auto).error, Str::FailedToOpen);
}

}  // namespace
