/*
 * Checks the planning of tag edits on a bare text model, with no window. A bracketed string
 * becomes a loaded model and a selection, the planners turn these into lists of insertions or
 * removals, and the helpers carry the lists out in order and hand back the text. Each entry meets
 * the text as the entries before it left it, so the expected strings also check that planned
 * positions allow for earlier edits.
 */
#include "htmltags/model/tag_edits.h"

#include <gtest/gtest.h>

#include "support/bytes.h"

namespace {

// A text whose selection is given between "[" and "]".
class SelectedText {
public:
    explicit SelectedText(std::string text, int foldWidth = 80) {
        // The closing bracket's index drops by one because the opening bracket before it goes too:
        // "a[b]c" has them at 1 and 3, which gives the range 1 to 2 in "abc".
        selection = {static_cast<int>(text.find('[')), static_cast<int>(text.rfind(']')) - 1};
        text.erase(text.rfind(']'), 1).erase(text.find('['), 1);
        model.SetLayout({.foldWidth = foldWidth});
        model.Load(std::move(text));
    }

    std::string Text() const { return std::string(model.Text().View()); }

    std::string Wrap(const TagPair& tags) { return Apply(PlanTagPair(model, selection, tags)); }

    std::optional<std::string> List(const TagPair& tags, ItemTags items) {
        // Worked out before the pair goes in but used after it, so the stretch has to count in
        // positions of the wrapped text.
        const TextRange stretch = ItemStretch(model, selection, tags);
        Wrap(tags);
        const auto insertions = PlanItemTags(model, stretch, items);
        return insertions ? std::optional(Apply(*insertions)) : std::nullopt;
    }

    std::optional<std::string> Clear() {
        const auto removals = PlanTagRemoval(model, selection);
        if (!removals) return std::nullopt;
        for (const auto& [range, kept] : *removals) {
            EXPECT_EQ(model.Replace(range, kept), EditResult::Done);
        }
        return Text();
    }

    TextModel model;
    TextRange selection;

private:
    std::string Apply(const std::vector<TagInsertion>& insertions) {
        for (const auto& [pos, bytes] : insertions) model.Replace({pos, pos}, bytes);
        return Text();
    }
};

const TagPair kForm{"\r\n<F>\r\n", "\r\n</F>\r\n"};
const TagPair kList{"<L>\r\n", "</L>"};

TEST(TagEdits, APairGoesAroundTheSelectionWithoutDoublingItsLineEnd) {
    EXPECT_EQ(SelectedText("a[b]c").Wrap({"<B>", "</B>"}), "a<B>b</B>c");
    EXPECT_EQ(SelectedText("a[b]c").Wrap({"<HR>", ""}), "a<HR>bc");
    EXPECT_EQ(SelectedText("[a]\r\nb").Wrap(kForm), "\r\n<F>\r\na\r\n</F>\r\n\r\nb");
    // The selection already ends in a line end, so the closing tag goes in without its own leading
    // one.
    EXPECT_EQ(SelectedText("[a\r\n]b").Wrap(kForm), "\r\n<F>\r\na\r\n</F>\r\nb");
}

TEST(TagEdits, EachSelectedTextLineGetsOneItem) {
    EXPECT_EQ(SelectedText("x[a\r\n\r\nc]y").List(kList, {"*"}), "x<L>\r\n*a\r\n*\r\n*c</L>y");
    EXPECT_EQ(SelectedText("[a\r\nb\r\n]c").List(kList, {"*"}), "<L>\r\n*a\r\n*b\r\n</L>c");
    EXPECT_EQ(SelectedText("[a\r\nb]").List(kForm, {"*"}), "\r\n<F>\r\n*a\r\n*b\r\n</F>\r\n");
    // At a fold width of 10 the first line takes two rows and still gets one item; the two tags
    // take turns by text line.
    EXPECT_EQ(SelectedText("[0123456789wrapped\r\n12345678\r\nc]", 10).List(kList, {"<T>", "<D>"}),
              "<L>\r\n<T>0123456789wrapped\r\n<D>12345678\r\n<T>c</L>");
}

TEST(TagEdits, AListOfMoreThan301RowsGetsNoItems) {
    EXPECT_EQ(SelectedText("[" + Repeat("a\r\n", 301) + "]").List(kList, {"*"}),
              "<L>\r\n" + Repeat("*a\r\n", 301) + "</L>");
    EXPECT_EQ(SelectedText("[" + Repeat("a\r\n", 302) + "]").List(kList, {"*"}), std::nullopt);
}

TEST(TagEdits, ClearTakesOutWholeTagsInsideTheSelection) {
    // A tag runs from a "<" to the next ">", across line ends and further "<" signs, so "a<<B>>"
    // keeps its last ">". A tag cut by the edge of the selection stays.
    const std::pair<const char*, const char*> cases[] = {
        {"<I>[a<B>b</B>c]</I>", "<I>abc</I>"},
        {"[<A\r\nB>a<<B>>]", "a>"},
        {"<[B>a<B>b<B]>", "<B>ab<B>"},
        {"a[<]>", "a<>"},
    };
    for (const auto& [text, cleared] : cases) EXPECT_EQ(SelectedText(text).Clear(), cleared);

    // One unit is 16 bytes, so 65,536 of them and the "x" make 1,048,577 bytes, which is still
    // taken; one byte more is refused.
    const std::string largest = Repeat("1234567\r\n<BR>123", 0x10000) + "x";
    EXPECT_TRUE(SelectedText("[" + largest + "]").Clear());
    EXPECT_FALSE(SelectedText("[" + largest + "x]").Clear());
}

TEST(TagEdits, ClearOfMoreTagsThanUndoHoldsKeepsMarksAndTheLastSteps) {
    const std::string page = "<P>a<P>mark<P>\r\n" + Repeat("<TD>cell", 20'000);
    SelectedText text("[" + page + "]");
    text.model.GetMarks() = {.bookmarks = {14}, .textMarks = {{7, "mark"}}};
    // There are 20,003 tags. The last 512 go one to a step, which leaves fewer than 88 steps for
    // the rest, so those have to go in larger pieces.
    EXPECT_LT(PlanTagRemoval(text.model, text.selection)->size(), 600U);

    EXPECT_EQ(text.Clear(), "amark\r\n" + Repeat("cell", 20'000));
    // The bookmark at 14 has three 3-byte tags before it and moves to 5; the text mark at 7 has
    // two and moves to 1.
    EXPECT_EQ(text.model.GetMarks(), (Marks{.bookmarks = {5}, .textMarks = {{1, "mark"}}}));
    while (text.model.Undo()) {
    }
    EXPECT_EQ(text.Text(), "amark\r\n" + Repeat("cell", 20'000 - 512) + Repeat("<TD>cell", 512));
}

}  // namespace
