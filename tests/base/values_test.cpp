/*
 * Compares the low-level helpers with expected results that are written out here or, for code page
 * 932, worked out a second time by iconv. It goes from byte readers and font records through the
 * code pages to paths, units and colours. There is no fixture: a test builds its input as raw
 * bytes with support helpers such as Le16(), Nul() and Sjis(), makes its calls and compares.
 * String literals with Japanese text are UTF-8, so they pass through Sjis() wherever page 932
 * bytes are expected.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>

#include <tuple>

#include "base/byte_io.h"
#include "base/code_page.h"
#include "base/color.h"
#include "base/log_font.h"
#include "base/paths.h"
#include "base/units.h"
#include "support/bytes.h"

namespace {

TEST(ByteReader, AReadPastTheEndFailsForGood) {
    // Seven bytes: two for -2, three for "ab" with its NUL, and "cd" with no terminator.
    const std::string bytes = Le16({-2}) + Nul("ab") + "cd";
    ByteReader reader(bytes);
    EXPECT_EQ(reader.I16(), -2);
    // The limit of 2 does not count the NUL: "ab" takes three bytes and the read still succeeds.
    EXPECT_EQ(reader.CString(2), "ab");
    EXPECT_TRUE(reader.Ok());
    // The missing NUL makes this read fail. From then on reads give zero values, so U8() returns 0
    // and not 'c'.
    EXPECT_EQ(reader.CString(), "");
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_FALSE(reader.Ok());
}

TEST(LogFont, ReadsBothLayoutsAndWritesTheCurrentOne) {
    // Only the five leading integers differ in width between the layouts, 10 bytes against 20;
    // these 40 bytes are the same in both. The explicit length 8 is needed because the literal
    // holds NULs and would otherwise end after its first byte.
    const std::string tail = std::string("\1\0\0\x80\3\2\1\x31", 8) + Padded("Fixedsys", 32);
    const std::string old = Le16({14, 0, 0, 0, 700}) + tail;
    ByteReader reader(old);
    ByteWriter writer;
    WriteLogFont(writer, ReadLogFont(reader, IntWidth::Bits16));
    EXPECT_EQ(writer.Data(), Le32({14, 0, 0, 0, 700}) + tail);
}

TEST(LogFont, TheBuiltInFacesAreNamedInCodePage932) {
    const std::pair<TableFace, const char*> faces[] = {{TableFace::Mincho, "ＭＳ 明朝"},
                                                       {TableFace::Gothic, "ＭＳ ゴシック"},
                                                       {TableFace::StandardMincho, "標準明朝"},
                                                       {TableFace::StandardGothic, "標準ゴシック"},
                                                       {TableFace::Arial, "Arial"},
                                                       {TableFace::PGothic, "ＭＳ Ｐゴシック"},
                                                       {TableFace::PMincho, "ＭＳ Ｐ明朝"}};
    for (const auto& [face, name] : faces) {
        EXPECT_EQ(TableLogFont(face, 10).faceName, Sjis(name)) << name;
    }
}

TEST(CodePage, AgreesWithIconvAndMarksWhatItLacks) {
    // The second byte of 表 in page 932 is 5C, the same as a backslash, and ≒ has two codes there,
    // of which encoding has to pick the one iconv picks.
    const std::string text = "a\\~ｱ表示①髙≒";
    EXPECT_EQ(EncodeUtf8(text, CodePage::ShiftJis932), Sjis(text));
    EXPECT_EQ(DecodeToUtf8(Sjis(text), CodePage::ShiftJis932), text);
    // The emoji is two UTF-16 units but becomes a single question mark, so a surrogate pair counts
    // as one character.
    EXPECT_EQ(Encode(u"€é漢😀", CodePage::Western1252), "\x80\xE9??");

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    // Page 1252 leaves a few bytes undefined, such as 81; these have to survive the round trip
    // too.
    EXPECT_EQ(Encode(Decode(everyByte, CodePage::Western1252), CodePage::Western1252), everyByte);
}

TEST(CodePage, BuiltInTextsComeOutAsTheTableWritesThem) {
    for (const char* text :
         {"", "テキスト(*.txt)", "すべてのファイル", "その他", "キャビネット", "アセンブラ",
          "ヘッダ", "リソース", "ソース", "¥〜—¢", "≒①髙ｱ", "a\\~", "\xFF?", "😀"}) {
        EXPECT_EQ(EncodeBuiltInText(text), EncodeUtf8(text, CodePage::ShiftJis932)) << text;
    }
}

// The table is built from runs of codes; each code must still get the character that the C
// library gives it alone.
TEST(CodePage, EachCodeOf932DecodesAsItDoesAlone) {
    const iconv_t decoder = iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(decoder, reinterpret_cast<iconv_t>(-1));
    int mismatches = 0;
    for (int code = 0; code < 0x10000; ++code) {
        std::string bytes;
        // 0x8140 becomes the bytes 81 40 and 0x41 the single byte 41. A lead byte alone, or a high
        // byte that leads nothing, is no code and is skipped.
        if (IsLeadByte932(static_cast<char>(code >> 8))) {
            bytes = {static_cast<char>(code >> 8), static_cast<char>(code)};
        } else if (code < 0x100 && !IsLeadByte932(static_cast<char>(code))) {
            bytes = {static_cast<char>(code)};
        } else {
            continue;
        }
        // Stays the replacement character unless iconv converts the code into exactly one 16-bit
        // unit, so DecodeChar() must give that character for codes the page lacks.
        char16_t alone = kReplacementChar;
        std::array<char16_t, 4> unit{};
        char* in = bytes.data();
        auto* out = reinterpret_cast<char*>(unit.data());
        std::size_t inLeft = bytes.size();
        std::size_t outLeft = sizeof unit;
        if (iconv(decoder, &in, &inLeft, &out, &outLeft) == 0 && outLeft == sizeof unit - 2)
            alone = unit[0];
        // Puts the decoder back into its initial state, so that a rejected code cannot influence
        // the next.
        iconv(decoder, nullptr, nullptr, nullptr, nullptr);
        const auto charCode = static_cast<CharCode>(code);
        // Counts every mismatch but prints only the first four.
        if (DecodeChar(charCode, CodePage::ShiftJis932) != alone && ++mismatches < 5)
            ADD_FAILURE() << std::hex << code;
    }
    EXPECT_EQ(mismatches, 0);
    iconv_close(decoder);
}

TEST(Paths, Wildcards) {
    // "abcbc" against "a*bc" needs the star to be tried again after the first "bc" leaves text
    // over. The question mark takes 漢 whole, though it is three bytes in UTF-8.
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {{"a.TXT", "*.txt", true}, {"Makefile", "*.*", true}, {"a.txt2", "*.txt", false},
                 {"abcbc", "a*bc", true},  {"漢.c", "?.c", true},     {"ab.c", "?.c", false},
                 {"a", "a**", true}};
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(MatchesWildcard(name, pattern), matches) << name << " " << pattern;
    }
}

TEST(Paths, AreWrittenIntoADocumentAsTheLocaleSpeaksAndFoundAgain) {
    const std::string sjisName = Sjis("/資料/メモ.txt");
    // path, its text under 932, its text under 1252; whether the text under 932 leads back to it
    const std::tuple<std::string, std::string, std::string, bool> cases[] = {
        {"/a/b.txt", "/a/b.txt", "/a/b.txt", false},
        {"/資料 2024/メモ.txt", Sjis("/資料 2024/メモ.txt"), "/資料 2024/メモ.txt", true},
        {"/café/x", "/café/x", "/caf\xE9/x", false},
        // Not UTF-8, so bytes of the page already, or of no page at all.
        {sjisName, sjisName, sjisName, false},
        {"/\xFF\xFE", "/\xFF\xFE", "/\xFF\xFE", false},
        // A character that the page lacks, and one whose bytes read back as another.
        {"/한국/メモ", "/한국/メモ", "/한국/メモ", false},
        {"/1〜3.txt", "/1〜3.txt", "/1〜3.txt", false},
    };
    for (const auto& [path, japanese, western, found] : cases) {
        EXPECT_EQ(PathAsText(path, CodePage::ShiftJis932), japanese) << path;
        EXPECT_EQ(PathAsText(path, CodePage::Western1252), western) << path;
        // For "/a/b.txt" text and path are equal, and still the call is expected not to return the
        // path.
        EXPECT_EQ(PathFromText(japanese, CodePage::ShiftJis932) == path, found) << path;
    }
    EXPECT_EQ(PathFromText("/caf\xE9/x", CodePage::Western1252), "/café/x");
}

TEST(Paths, HtmlFileNames) {
    // Case is ignored and the extension must match whole. A bare ".html" passes, a bare ".htm"
    // does not.
    const std::pair<const char*, bool> cases[] = {
        {"A.HTM", true}, {"page.html", true}, {".html", true},
        {".htm", false}, {"x.shtm", false},   {"a.htmx", false},
    };
    for (const auto& [name, html] : cases) EXPECT_EQ(IsHtmlFileName(name), html) << name;
}

TEST(Units, TruncateAndRoundTrip) {
    // 254 tenths of a millimetre are one inch, 96 units, and the ratio 2:1 doubles them to 192.
    EXPECT_EQ(TenthMmToDevice(96, 254, {2, 1}), 192);
    EXPECT_EQ(DeviceToTenthMm(96, 192, {2, 1}), 254);
    EXPECT_EQ(PointsToDevice(96, 10), 13);
    // A pixel is 254 / 96 = 2.65 tenths of a millimetre, so the value between the two calls is
    // exact only at multiples of 48 pixels. The rounding of both must still bring back the same
    // pixel.
    for (int pixels = 0; pixels < 200; ++pixels) {
        EXPECT_EQ(TenthMmToDevice(96, PixelsToTenthMm(96, pixels)), pixels);
    }
}

TEST(Color, StoredIndicesAndHexadecimalText) {
    // Bit 0x8000 of a stored index comes out as kColorSetBit; an index beyond the table, such as
    // 17, gives black.
    EXPECT_EQ(GetTableColor(0x8002), kBlue | kColorSetBit);
    EXPECT_EQ(GetTableColor(17), kBlack);
    EXPECT_EQ(ColorToHexString(0x1000000 | Rgb(255, 1, 171), HexStyle::QuotedHash), "\"#FF01AB\"");
}

}  // namespace
