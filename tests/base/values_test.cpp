#include <gtest/gtest.h>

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
    const std::string bytes = Le16({-2}) + Nul("ab") + "cd";
    ByteReader reader(bytes);
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.CString(2), "ab");
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.CString(), "");
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_FALSE(reader.Ok());
}

TEST(LogFont, ReadsBothLayoutsAndWritesTheCurrentOne) {
    const std::string tail = std::string("\1\0\0\x80\3\2\1\x31", 8) + Padded("Fixedsys", 32);
    const std::string old = Le16({14, 0, 0, 0, 700}) + tail;
    ByteReader reader(old);
    ByteWriter writer;
    WriteLogFont(writer, ReadLogFont(reader, IntWidth::Bits16));
    EXPECT_EQ(writer.Data(), Le32({14, 0, 0, 0, 700}) + tail);
}

TEST(CodePage, AgreesWithIconvAndMarksWhatItLacks) {
    const std::string text = "a\\~ｱ表示①髙≒";
    EXPECT_EQ(EncodeUtf8(text, CodePage::ShiftJis932), Sjis(text));
    EXPECT_EQ(DecodeToUtf8(Sjis(text), CodePage::ShiftJis932), text);
    EXPECT_EQ(Encode(u"€é漢😀", CodePage::Western1252), "\x80\xE9??");

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(Encode(Decode(everyByte, CodePage::Western1252), CodePage::Western1252), everyByte);
}

TEST(Paths, Wildcards) {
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
        EXPECT_EQ(PathFromText(japanese, CodePage::ShiftJis932) == path, found) << path;
    }
    EXPECT_EQ(PathFromText("/caf\xE9/x", CodePage::Western1252), "/café/x");
}

TEST(Paths, HtmlFileNames) {
    const std::pair<const char*, bool> cases[] = {
        {"A.HTM", true}, {"page.html", true}, {".html", true},
        {".htm", false}, {"x.shtm", false},   {"a.htmx", false},
    };
    for (const auto& [name, html] : cases) EXPECT_EQ(IsHtmlFileName(name), html) << name;
}

TEST(Units, TruncateAndRoundTrip) {
    EXPECT_EQ(TenthMmToDevice(96, 254, {2, 1}), 192);
    EXPECT_EQ(DeviceToTenthMm(96, 192, {2, 1}), 254);
    EXPECT_EQ(PointsToDevice(96, 10), 13);
    for (int pixels = 0; pixels < 200; ++pixels) {
        EXPECT_EQ(TenthMmToDevice(96, PixelsToTenthMm(96, pixels)), pixels);
    }
}

TEST(Color, StoredIndicesAndHexadecimalText) {
    EXPECT_EQ(GetTableColor(0x8002), kBlue | kColorSetBit);
    EXPECT_EQ(GetTableColor(17), kBlack);
    EXPECT_EQ(ColorToHexString(0x1000000 | Rgb(255, 1, 171), HexStyle::QuotedHash), "\"#FF01AB\"");
}

}  // namespace
