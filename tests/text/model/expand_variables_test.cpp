/*
 * Expands "$" codes in a template against fixed values and compares the bytes that come out.
 * Values supplies one path, place and moment, and the tests vary the template, the time zone, the
 * font's code page and the kind of bytes asked for. The code page and the time zone belong to the
 * whole process, so each test that sets them puts them back.
 */
#include "text/model/expand_variables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "base/code_page.h"
#include "support/bytes.h"

namespace {

TemplateValues Values() {
    // Months count from 0 and years from 1900, so this is 3 February 2001; -1 lets mktime find out
    // about summer time.
    std::tm local{.tm_sec = 9,
                  .tm_min = 8,
                  .tm_hour = 15,
                  .tm_mday = 3,
                  .tm_mon = 1,
                  .tm_year = 101,
                  .tm_isdst = -1};
    return {.path = "/d/é.txt", .line = 12, .column = 7, .time = std::mktime(&local)};
}

TEST(ExpandVariables, ExpandsCodesUpToTheLimit) {
    // An unknown code loses only its "$", and a "$" at the end vanishes. Plain text may fill all
    // 256 bytes, but "$Y" after 252 is left out whole, together with the "b" behind it.
    const std::pair<std::string, std::string> cases[] = {
        {"$a $e $A $b $B", "Sat Sat Saturday Feb February"},
        {"$Y-$m-$d $H:$M:$S $I$p $j $w $y", "2001-02-03 15:08:09 03PM 034 6 01"},
        {"$D", "Sat Feb  3 15:08:09 2001"},
        {"$f $n $l:$c", "/d/\xE9.txt \xE9.txt 12:7"},
        {"$q$$5%Y$", "q$5%Y"},
        {Repeat("a", 300), Repeat("a", 256)},
        {Repeat("a", 251) + "$Yb", Repeat("a", 251) + "2001b"},
        {Repeat("a", 252) + "$Yb", Repeat("a", 252)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ExpandVariables(text, Values()), expected);
}

TEST(ExpandVariables, TheTimeZoneIsNamed) {
    const char* zone = std::getenv("TZ");
    // The value is copied because setenv may overwrite what getenv points to.
    const std::optional<std::string> kept = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(ExpandVariables("$z", Values()), "JST");
    kept ? setenv("TZ", kept->c_str(), 1) : unsetenv("TZ");
    tzset();
}

// As a result line of Find In Files writes them.
TEST(ExpandVariables, WritesTheFileNameAsTheDocumentShowsIt) {
    g_isShiftJisFont = true;
    TemplateValues values = Values();
    // A name is converted only if it is UTF-8 and the page has all its characters; otherwise its
    // bytes stay as they are.
    const std::pair<std::string, std::string> names[] = {
        {"/資料/メモ.txt", Sjis("/資料/メモ.txt メモ.txt")},
        {"/資料/é.txt", "/資料/é.txt é.txt"},
        {"/d/" + Sjis("メモ"), "/d/" + Sjis("メモ") + " " + Sjis("メモ")},
    };
    for (const auto& [path, expected] : names) {
        values.path = path;
        EXPECT_EQ(ExpandVariables("$f $n", values), expected) << path;
    }
    g_isShiftJisFont = false;
}

TEST(ExpandVariables, KeepsPairsWholeInDocumentTextOnly) {
    g_isShiftJisFont = true;
    // The kanji needs two bytes and only one is left, so it is dropped whole.
    EXPECT_EQ(ExpandVariables(Repeat("a", 255) + Sjis("亜"), Values()), Repeat("a", 255));

    TemplateValues values = Values();
    values.bytes = TemplateBytes::Native;
    EXPECT_EQ(ExpandVariables("あ$n", values), "あé.txt");
    g_isShiftJisFont = false;
}

}  // namespace
