/*
 * Checks the search for a text or pattern from a selection, and the replacement of all hits.
 * Search cases are strings with the selection marked in them, so start and result can be read side
 * by side. Replacing finds every hit first and then applies the edits in batches. It is compared
 * with fixed results and with a model that replaces one hit at a time, including marks, rows and
 * each undo step. The last test follows the position of an observer through the batches.
 */
#include "text/model/text_search.h"

#include <gtest/gtest.h>

#include <random>

#include "support/bytes.h"
#include "text/model/replace_batches.h"

namespace {

using enum SearchDirection;

constexpr MatchOptions kRegex{.regularExpression = true};

// Takes the two marks out of the text, and gives the range between them.
std::optional<TextRange> TakeRange(std::string& text, char open, char close) {
    const std::size_t begin = text.find(open);
    if (begin == text.npos) return std::nullopt;
    const std::size_t end = text.erase(begin, 1).find(close);
    text.erase(end, 1);
    return TextRange{static_cast<Offset>(begin), static_cast<Offset>(end)};
}

// The selection stands between "<" and ">" before and after.
std::string Search(std::string text, const TextMatcher& matcher, SearchDirection direction,
                   std::optional<TextRange> area = std::nullopt) {
    const TextRange from = *TakeRange(text, '<', '>');
    const CTextBuffer buffer(text);
    const auto hit =
        SearchText(buffer, area.value_or(TextRange{0, buffer.Length()}), matcher, from, direction);
    // The end goes in first, because an insertion at the beginning would shift it.
    return hit ? text.insert(hit->end, ">").insert(hit->begin, "<") : "none";
}

TEST(TextSearch, StartsBeyondTheSelectionAndWrapsOnce) {
    const TextMatcher plain("aa", {});
    const TextMatcher regex("a+", kRegex);
    const TextMatcher words("aa and b", {}, PlainReading::MultiWord);
    const TextMatcher lineStart("^a", kRegex);
    const TextMatcher empty("^", kRegex);
    const TextMatcher halfLineEnd("a.", kRegex);
    const struct {
        const TextMatcher& matcher;
        SearchDirection direction;
        const char* before;
        const char* after;
    } cases[] = {{plain, Down, "<>aaaa", "<aa>aa"},
                 {plain, Down, "<AA>aa", "AA<aa>"},
                 {plain, Down, "<aaa>a", "<aa>aa"},
                 {plain, Down, "aa a<>a", "<aa> aa"},
                 {plain, Down, "<>a a", "none"},
                 {plain, Up, "aa aa<>", "aa <aa>"},
                 {plain, Up, "aa a<>a", "aa <aa>"},
                 {plain, Up, "aa<aa>", "a<aa>a"},
                 {plain, Up, "<>aa aa x", "aa <aa> x"},
                 {regex, Down, "<aaa> a", "a<aa> a"},
                 {regex, Down, "aa x<>", "<aa> x"},
                 {regex, Up, "a aaa <a>", "a <aaa> a"},
                 {regex, Up, "<>a aa", "a <aa>"},
                 {words, Down, "<x a>a b aa", "x aa <b> aa"},
                 {words, Up, "aa b <aa>", "aa <b> aa"},
                 {words, Down, "<>aa aa", "none"},
                 {lineStart, Down, "a<>a\r\na", "aa\r\n<a>"},
                 {empty, Down, "<>a\r\nb\r\n", "a\r\n<>b\r\n"},
                 {empty, Down, "a\r\n<>b\r\n", "<>a\r\nb\r\n"},
                 {empty, Up, "a\r\n<>b", "<>a\r\nb"},
                 {halfLineEnd, Down, "<>a\r\nb", "<a\r\n>b"}};
    for (const auto& [matcher, direction, before, after] : cases) {
        EXPECT_EQ(Search(before, matcher, direction), after) << before;
    }
}

TEST(TextSearch, StaysInsideItsArea) {
    const TextMatcher matcher("a", {});
    // The letters stand at 0, 2, 4 and 6, so the area holds the second and third. A selection
    // outside the area starts the search at the near end of it in the given direction, or wraps
    // there.
    const TextRange area{2, 6};
    EXPECT_EQ(Search("a a <a> a", matcher, Down, area), "a <a> a a");
    EXPECT_EQ(Search("a a a a<>", matcher, Down, area), "a <a> a a");
    EXPECT_EQ(Search("<>a a a a", matcher, Up, area), "a a <a> a");
}

TEST(TextSearch, OnlyALargeSelectionIsAnArea) {
    const CTextBuffer text(Repeat("x", 90) + "\r\n");
    EXPECT_FALSE(CanBeSearchArea(text, {0, 80}));
    EXPECT_TRUE(CanBeSearchArea(text, {0, 81}));
    // Only three bytes long, but it takes in the line end.
    EXPECT_TRUE(CanBeSearchArea(text, {89, 92}));
}

std::vector<TextRange> HitsIn(const TextModel& model, const TextMatcher& matcher) {
    return FindAll(model.Text(), {0, model.Length()}, matcher);
}

void ReplaceInBatches(TextModel& model, const TextMatcher& matcher, const std::string& bytes) {
    // The hits are found once, before the first edit, so replaced text is not searched. The marks
    // are read anew for each batch, as the batch before may have moved or removed them.
    for (ReplaceBatches batches(HitsIn(model, matcher), bytes); !batches.IsDone();) {
        ASSERT_EQ(model.ReplaceEach(batches.Next(model.GetMarks())), EditResult::Done);
    }
}

TEST(ReplaceAll, NeverSearchesItsOwnOutputAndNeverStalls) {
    const struct {
        const char* text;
        const char* find;
        const char* replace;
        // x* in axb matches empty before a, then the x, then empty at the end, but not again right
        // after the x. ^ does not match after the last line end, and a dot takes CR LF as one
        // character.
        const char* result;
    } cases[] = {{"aaa", "a", "aa", "aaaaaa"},
                 {"axb", "x*", "-", "-a-b-"},
                 {"a\r\n\r\nb\r\n", "^", "> ", "> a\r\n> \r\n> b\r\n"},
                 {"a\r\nb", "$", ";", "a;\r\nb;"},
                 {"a\r\n", "x*", "-", "-a-\r\n"},
                 {"  a\r\n b", "^ ", "", " a\r\nb"},
                 {"a\r\nb", ".", "-", "---"}};
    for (const auto& [text, find, replace, result] : cases) {
        TextModel model;
        model.Load(text);
        ReplaceInBatches(model, TextMatcher(find, kRegex), replace);
        EXPECT_EQ(model.Text().View(), result) << find;
    }
}

TEST(ReplaceAll, LeavesWhatOneReplacementAtATimeWould) {
    std::mt19937 random(7);
    const char* const pieces[] = {"a", "a", "b", "ab", "\r\n", "\r\n", " "};
    const char* const finds[] = {"a", "ab", "a+", "b.", ".a", "[^b]", "^", "$", "^a*"};
    const char* const replacements[] = {"", "x", "a longer text"};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // The first round has 20000 pieces, enough hits to pass the undo limits; the others stay
        // small and quick. Even 60 pieces reach past byte 33, where the second text mark ends.
        for (int i = round == 0 ? 20'000 : 60; i > 0; --i) text += pieces[random() % 7];
        Marks marks{.textMarks = {{7, text.substr(7, 2)}, {30, text.substr(30, 3)}}};
        if (random() % 2 == 0) marks.bookmarks.push_back(kFirstLineMark);
        // The loop also ends when no CR is left, since npos is larger than 200.
        for (auto cr = text.find('\r'); cr < 200; cr = text.find('\r', cr + 1)) {
            if (random() % 2 == 0) marks.bookmarks.push_back(static_cast<Offset>(cr));
            if (random() % 5 == 0) marks.tagJumpLine = static_cast<Offset>(cr);
        }
        TextModel batched;
        TextModel single;
        for (TextModel* model : {&batched, &single}) {
            model->Load(text);
            // Narrow rows make many lines wrap, so that the row counts compared below depend on
            // the layout.
            model->SetLayout({.foldWidth = 10});
            model->GetMarks() = marks;
        }
        // Nine patterns and three replacements give 27 combinations, and 300 rounds go through
        // each at least 11 times.
        const TextMatcher matcher(finds[round % 9], kRegex);
        const std::string bytes = replacements[round / 9 % 3];
        SCOPED_TRACE(round);

        ReplaceInBatches(batched, matcher, bytes);
        for (const TextRange hit : HitsIn(single, matcher)) {
            // The hits are offsets in the original text, so each is moved by the growth so far.
            // With ab replaced by 13 bytes, the second hit moves by 11 and the third by 22.
            const int shift = single.Length() - static_cast<int>(text.size());
            single.Replace({hit.begin + shift, hit.end + shift}, bytes);
        }
        ASSERT_EQ(batched.GetMarks(), single.GetMarks());
        ASSERT_EQ(batched.Rows().RowCount(), single.Rows().RowCount());
        for (bool more = true; more;) {
            ASSERT_EQ(batched.Text().View(), single.Text().View());
            // Asked before the undo, so the loop runs once more after the last step to compare the
            // oldest text and to see both models refuse.
            more = single.CanUndo();
            ASSERT_EQ(batched.Undo(), single.Undo());
        }
    }
}

TEST(ReplaceAll, OtherWindowsKeepTheirPlaceBetweenTheHits) {
    // Declared before the model, so it is still there when the model is destroyed.
    struct Place : TextObserver {
        void OnTextChanged(const TextChange& change) override { pos = change.Follow(pos); }
        Offset pos = 4;
    } place;
    TextModel model;
    model.Load("a a X a");
    model.AddObserver(place);
    ReplaceInBatches(model, TextMatcher("a", {}), "bbb");
    // Two hits before the X each add two bytes, so its position must go from 4 to 8.
    EXPECT_EQ(model.Text().GetAt(place.pos), 'X');
}

}  // namespace
