/*
 * Checks where matchers find their hits, in Shift-JIS and in single-byte text. Tables pair a
 * pattern with a text in which the expected hit is marked; a helper strips the marks, runs the
 * matcher and writes marks around what it found. Random tests compare a matcher with the standard
 * regex library, with repeated single searches or with another matcher, and their fixed seeds make
 * a failing round repeatable. The fixture turns on the global Shift-JIS flag, which decides
 * whether two bytes can form one character.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "support/bytes.h"
#include "text/model/text_matcher.h"

namespace {

constexpr MatchOptions kRegex{.matchCase = true, .regularExpression = true};

// The text with its first hit between « and », or "none".
std::string FirstHit(const TextMatcher& matcher, std::string_view utf8) {
    std::string text = Sjis(utf8);
    const SearchSpan span{text};
    const std::optional<TextRange> hit = matcher.Find(span, span.Whole());
    if (!hit) return "none";
    // Each part is converted on its own, so a hit that cut a double-byte character in two could
    // not come out as the marked text.
    const auto part = [&](Offset begin, Offset end) {
        return Iconv(span.Part({begin, end}), "CP932", "UTF-8");
    };
    return part(0, hit->begin) + "«" + part(hit->begin, hit->end) + "»" +
           part(hit->end, span.Length());
}

struct Case {
    const char* find;
    const char* marked;  // the text, with the hit marked if there is one
};

void ExpectHits(MatchOptions options, PlainReading reading, std::initializer_list<Case> cases) {
    for (const auto& [find, marked] : cases) {
        // The marks are removed as alternatives, not as a character class: this regex works on
        // bytes, and the class would also take the byte AB out of カ, which is E3 82 AB in UTF-8.
        const std::string text = std::regex_replace(marked, std::regex("«|»"), "");
        EXPECT_EQ(FirstHit(TextMatcher(Sjis(find), options, reading), text),
                  text == marked ? "none" : marked)
            << find << " in " << text;
    }
}

class Matchers : public testing::Test {
protected:
    void SetUp() override { g_isShiftJisFont = true; }
    void TearDown() override { g_isShiftJisFont = false; }
};

// A repeat sign with nothing before it is a plain character, and a doubled one counts once. Only
// one anchor works: ^ at the start or, without it, $ at the end; elsewhere both are plain
// characters. A line starts behind CR LF but not behind a bare LF, while a dot matches line end
// bytes too.
TEST_F(Matchers, RegexSyntax) {
    // In a class a hyphen makes a range or is dropped, and only an escaped one matches itself. A
    // class left open at the end still works. A backslash at the end of a pattern is dropped, so a
    // pattern of nothing else finds nothing. The second byte of 表 is 5C, the code of a backslash,
    // and must neither escape the dot nor be found as one.
    ExpectHits(kRegex, PlainReading::Literal,
               {{"a.c", "«aあc»"},
                {"a.*c", "«a\r\nc»"},
                {"ab+c", "ac «abbc»"},
                {"ab*", "x«a»"},
                {"x*", "«»ax"},
                {"*a", "a«*a»"},
                {"+", "a«+»"},
                {"a**b", "«aab»"},
                {"[^a-c]x", "bx«dx»"},
                {"[a-]", "-«a»"},
                {"[-a]", "-_«a»"},
                {"[a\\-c]", "b«-»"},
                {"[a-c-e]+", "«abcde»f"},
                {"[a\\]]+", "«a]»"},
                {"[ab", "«b»"},
                {"[ぁ-ん]+", "漢«かな»カナ"},
                {"[^ア]", "ア«A»"},
                {"^abc", "xabc\nabc\r\n«abc»"},
                {"abc$", "abcx«abc»\r\nabc"},
                {"^abc$", "abc\r\n«abc$»"},
                {"a^b$c", "«a^b$c»"},
                {"\\^a\\*\\.", "«^a*.»"},
                {"a\\\\b\\", "«a\\b»"},
                {"表.", "«表示»"},
                {"\\\\", "表"},
                {"\\", "\\"}});
}

TEST_F(Matchers, AClassWithoutCharactersIsMalformed) {
    // A closing bracket right behind the opening one ends the class, so "[]a]" has an empty class.
    // A lone hyphen adds no character either.
    for (const char* pattern : {"[]", "[^]", "a[", "[-]", "[]a]"}) {
        const TextMatcher matcher(pattern, kRegex);
        EXPECT_TRUE(matcher.IsMalformed()) << pattern;
        EXPECT_EQ(FirstHit(matcher, "a[]-"), "none") << pattern;
    }
    EXPECT_FALSE(TextMatcher("[]", {.widthDistinction = false}).IsMalformed());
}

TEST_F(Matchers, TheLongestPatternWorksAndALongerOneFindsNothing) {
    // The first pattern is 80 bytes long, the second 81.
    EXPECT_EQ(FirstHit(TextMatcher(Repeat("a+", 40), kRegex), Repeat("a", 90)),
              "«" + Repeat("a", 90) + "»");
    EXPECT_EQ(FirstHit(TextMatcher(Repeat("a", 81), kRegex), Repeat("a", 90)), "none");
}

TEST_F(Matchers, CaseFoldsWithinEachWidthAndNeverInATrailByte) {
    for (const bool regularExpression : {false, true}) {
        // The second bytes of ア (83 41) and ヂ (83 61) are the codes of A and a, so folding byte by
        // byte would find letters inside them or take one for the other. @ and ` are 20 hex apart,
        // as the two cases of a letter are, but are no letters.
        ExpectHits({.regularExpression = regularExpression}, PlainReading::Literal,
                   {{"abc", "ＡＢＣ«AbC»"},
                    {"ａＢｃ", "abc«ＡｂＣ»"},
                    {"a", "アヂ«A»"},
                    {"ア", "ヂ«ア»"},
                    {"ャ", "メ«ャ»"},
                    {"@", "`«@»"}});
        ExpectHits({.matchCase = true, .regularExpression = regularExpression},
                   PlainReading::Literal, {{"abc", "ABC«abc»"}, {"ａ", "Ａ«ａ»"}});
    }
}

TEST_F(Matchers, WidthFolds) {
    // Case is folded here as well, and "a.*" is plain text because regular expressions are off.
    // Folding widths does not make hiragana equal to katakana.
    ExpectHits({.widthDistinction = false}, PlainReading::Literal,
               {{"abc", "«ＡbＣ»"}, {"アイ", "«ｱイ»"}, {"ｱ", "あ«ア»"}, {"a.*", "ab«ａ．＊»"}});
    ExpectHits({.matchCase = true, .regularExpression = true, .widthDistinction = false},
               PlainReading::Literal, {{"[0-9]+", "a«1２3»"}, {"[Ａ-Ｃ]", "bｂ«B»"}});
}

TEST_F(Matchers, WithAWesternFontEveryByteIsACharacter) {
    g_isShiftJisFont = false;
    for (const MatchOptions options : {MatchOptions{}, kRegex}) {
        // In Shift-JIS, E9 is a lead byte and would swallow the t as its second half.
        EXPECT_EQ(TextMatcher("t", options).Find({"\xE9t\xE9"}, {0, 3}), (TextRange{1, 2}));
    }
}

TEST_F(Matchers, WholeWord) {
    // A letter or an underscore next to the hit rules it out; a digit or a katakana does not. A
    // pattern with an apostrophe still needs free edges, but one with a hyphen is found even
    // between letters.
    ExpectHits({}, PlainReading::WholeWord,
               {{"cat", "concat cat_x cats «cat»2"},
                {"cat", "2«cat»"},
                {"cat", "ア«cat»"},
                {"it's", "bit's «it's»"},
                {"x-y", "a«x-y»b"}});
}

TEST_F(Matchers, TheNearestOfSeveralWords) {
    // The hit that comes first in the text wins, whatever the order of the words. Quotes hold a
    // phrase together and a doubled quote stands for itself. A word that no operator joins on is
    // ignored, as is an operator at the end, and a leading space leaves nothing to find. Only the
    // first ten words count, so k, the eleventh, is passed over.
    ExpectHits({}, PlainReading::MultiWord,
               {{"cat OR dog", "a «DOG» cat"},
                {"\"big cat\" and dog", "cat «big cat»"},
                {"a\"\"b", "ab «a\"b»"},
                {"cat dog", "dog «cat»"},
                {"cat or", "or «cat»"},
                {" cat", "cat"},
                {"ａ or z", "Ａ«z»"},
                {"a or b or c or d or e or f or g or h or i or j or k", "k«j»"}});
}

TEST_F(Matchers, WordExpressionsRunFromLeftToRight) {
    const struct {
        const char* find;
        const char* text;
        bool satisfied;
    } cases[] = {{"cat and dog", "dog cat", true},      {"cat and dog", "cat", false},
                 {"cat or dog and bird", "cat", false}, {"cat or dog and bird", "bird cat", true},
                 {"cat and dog or bird", "bird", true}, {"cat and category", "category", true}};
    for (const auto& [find, text, satisfied] : cases) {
        const WordMatcher matcher(find, {});
        WordMatcher::Presence present;
        matcher.MarkWordsPresent({text}, SearchSpan{text}.Whole(), present);
        EXPECT_EQ(matcher.EvaluateWordExpression(present), satisfied) << find << " in " << text;
    }
}

TEST_F(Matchers, RandomPatternsAgreeWithTheStandardLibrary) {
    std::mt19937 random(5);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    // Each atom is spelled for both libraries. The dot needs another form because in ECMAScript it
    // does not match line ends.
    const std::pair<const char*, const char*> atoms[] = {
        {"a", "a"},       {"b", "b"},       {"C", "C"},         {".", "[\\s\\S]"},
        {"[ab]", "[ab]"}, {"[^a]", "[^a]"}, {"[b-c]", "[b-c]"}, {"\\.", "\\."}};
    const char* const repeats[] = {"", "", "*", "+"};
    const char* const pieces[] = {"a", "a", "b", "b", "c", "C", ".", "\r\n"};

    for (int round = 0; round < 1500; ++round) {
        std::string ours;
        std::string theirs;
        for (auto count = 1 + random() % 5; count > 0; --count) {
            const auto [our, their] = pick(atoms);
            const std::string repeat = pick(repeats);
            ours += our + repeat;
            theirs += their + repeat;
        }
        const auto anchor = RegexAnchor(random() % 3);
        if (anchor == RegexAnchor::LineStart) ours.insert(0, "^");
        // The judge gets a lookahead for $, which accepts the place before CR LF as well as the
        // end. It gets nothing for ^; the loop below checks for a line start itself.
        if (anchor == RegexAnchor::LineEnd) {
            ours += "$";
            theirs += "(?=\r\n|$)";
        }
        const bool matchCase = random() % 2 == 0;
        const TextMatcher matcher(ours, {.matchCase = matchCase, .regularExpression = true});
        const std::regex judge(theirs, matchCase ? std::regex::ECMAScript : std::regex::icase);

        for (int sample = 0; sample < 8; ++sample) {
            std::string text;
            for (auto count = random() % 14; count > 0; --count) text += pick(pieces);
            const int length = static_cast<int>(text.size());
            const int from = static_cast<int>(random() % (text.size() + 1));

            std::optional<TextRange> expected;
            // The bool counts as 0 or 1, so no hit is expected to start behind a final line end,
            // not even an empty one.
            for (int start = from; start <= length - text.ends_with("\r\n") && !expected; ++start) {
                const bool lineStart = start == 0 || text[start - 1] == '\n';
                std::smatch match;
                if ((anchor != RegexAnchor::LineStart || lineStart) &&
                    std::regex_search(text.cbegin() + start, text.cend(), match, judge,
                                      std::regex_constants::match_continuous)) {
                    expected = {start, start + static_cast<int>(match.length())};
                }
            }
            ASSERT_EQ(matcher.Find({text}, {from, length}), expected)
                << ours << " in " << testing::PrintToString(text) << " from " << from;
        }
    }
}

// Every place is tried as `Find` would be from there, in texts of both kinds of line end and of
// double-byte characters; a line that has a hit also has the string that lines are sifted by.
TEST_F(Matchers, MarkingEveryHitAgreesWithFindingThemOneByOne) {
    std::mt19937 random(7);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const std::string atoms[] = {"a",    "b",     "ab",  "C",        ".",          "[ab]",
                                 "[^a]", "[b-c]", "\\.", Sjis("ア"), Sjis("[^ア]")};
    const char* const repeats[] = {"", "", "*", "+"};
    const std::string pieces[] = {"a",    "a",  "b",  "B",  "c",        ".",
                                  "\r\n", "\n", "\r", "ab", Sjis("ア"), Sjis("ヂ")};
    // The vector is reused for all rounds, so marks left over from a longer text would show up as
    // a difference.
    std::vector<bool> marks;
    for (int round = 0; round < 1500; ++round) {
        std::string find = random() % 4 == 0 ? "^" : "";
        for (auto count = 1 + random() % 5; count > 0; --count) find += pick(atoms) + pick(repeats);
        if (find[0] != '^' && random() % 3 == 0) find += "$";
        const RegexMatcher matcher(find,
                                   {.matchCase = random() % 2 == 0, .regularExpression = true});

        for (int sample = 0; sample < 8; ++sample) {
            std::string text;
            for (auto count = random() % 16; count > 0; --count) text += pick(pieces);
            const SearchSpan span{text, random() % 2 == 0 ? LineEnds::Any : LineEnds::CrLfOnly,
                                  true};
            const TextRange within{static_cast<Offset>(random() % (text.size() + 1)),
                                   span.Length()};
            matcher.MarkHitStarts(span, within, marks);
            std::vector<bool> expected(static_cast<std::size_t>(within.Length()) + 1);
            // The end is tried too, for empty hits, hence one mark more than there are bytes.
            // Stepping by whole characters leaves the mark of a trail byte false, and a size of
            // zero would keep the loop from ending.
            for (Offset pos = within.begin; pos <= within.end; pos += span.CharAt(pos).size) {
                const std::optional<TextRange> hit = matcher.Find(span, {pos, within.end});
                expected[static_cast<std::size_t>(pos - within.begin)] = hit && hit->begin == pos;
                if (!hit || hit->begin != pos || matcher.LineFilter() == nullptr) continue;
                TextRange line{pos, pos};
                while (line.begin > 0 && !span.IsBreakByte(line.begin - 1)) --line.begin;
                while (line.end < span.Length() && !span.IsBreakByte(line.end)) ++line.end;
                // This holds in one direction only: a line that the filter lets through need not
                // have a hit.
                EXPECT_TRUE(matcher.LineFilter()->Find({text, span.lineEnds, false}, line))
                    << find << " in " << testing::PrintToString(text);
            }
            ASSERT_EQ(marks, expected)
                << find << " in " << testing::PrintToString(text) << " from " << within.begin;
        }
    }
}

// The texts are long enough for the vector loop, and full of trail bytes that look like letters.
TEST_F(Matchers, ThePlainScanAgreesWithThePatternMatcher) {
    std::mt19937 random(6);
    const std::string pieces[] = {"a",        "A",        "b",        Sjis("ア"),
                                  Sjis("ヂ"), Sjis("Ａ"), Sjis("ａ"), Sjis("ャ")};
    const auto make = [&](std::size_t count) {
        std::string text;
        while (count-- > 0) text += pieces[random() % std::size(pieces)];
        return text;
    };
    for (int round = 0; round < 1000; ++round) {
        const std::string text = make(random() % 120);
        const std::string find = make(1 + random() % 3);
        const MatchOptions options{.matchCase = random() % 2 == 0};
        const SearchSpan span{text};
        // Regular expressions are off in the options, so both matchers take the string literally.
        ASSERT_EQ(PlainMatcher(find, options, WordBounds::Ignore).Find(span, span.Whole()),
                  RegexMatcher(find, options).Find(span, span.Whole()))
            << round;
    }
}

}  // namespace
