#include <gmock/gmock.h>

#include <random>

#include "htmlvisual/model/block_tags.h"
#include "htmlvisual/model/ruler_scale.h"
#include "htmlvisual/model/test_page.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"
#include "support/bytes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The bar closes a line instead of parting two, so an empty line shows as well: "a\r\n||" is a
// line with its break and an empty one after it.
std::string LinesOf(const TestPage& page) {
    std::string lines;
    for (const HtwLine& line : page.layout.Lines()) {
        lines.append(page.model.Text().Bytes({line.start, line.end})).append("|");
    }
    return lines;
}

TEST(VisualLayout, BreaksLines) {
    // The page is 100 pixels wide, so ten letters fill it exactly and the break after them needs
    // no room. Double-byte characters take 20: an "a" and four of them make 90, and a fifth would
    // reach 110. Tabs go to multiples of 40; the one after "c" would end at 120 and moves down.
    // With word wrap a line may break behind a space or a double-byte character, and a word longer
    // than the line is cut.
    const struct {
        const char* body;
        bool wordWrap;
        const char* lines;
    } cases[] = {
        {"", false, "|"},
        {"abc defghijkl", false, "abc defghi|jkl|"},
        {"0123456789<BR>", true, "0123456789\r\n||"},
        {"aあいうえお", true, "aあいうえ|お|"},
        {"a\tb\tc\td", false, "a\tb\tc|\td|"},
        {"abc defghijkl", true, "abc |defghijkl|"},
        {"abcdefghijkl", true, "abcdefghij|kl|"},
        {"-bcdefghijkl", true, "-bcdefghij|kl|"},
        {"abc defghi kl", true, "abc defghi| kl|"},
        {"aアbcdefghij", true, "aア|bcdefghij|"},
    };
    for (const auto& [body, wordWrap, lines] : cases) {
        EXPECT_EQ(LinesOf(TestPage(Sjis(body), wordWrap ? WithWordWrap() : kSmallPage)),
                  Sjis(lines));
    }
}

TEST(VisualLayout, SpacingChangesAdvancesAndHeights) {
    const struct {
        std::uint8_t spacing;
        int advance;
        int height;
    } cases[] = {{0x00, 10, 30}, {0x21, 15, 20}, {0x37, 45, 35},
                 {0x88, 10, 20}, {0x99, 5, 15},  {0xFF, 5, 10}};
    for (const auto& [spacing, advance, height] : cases) {
        TestPage page;
        CHtwTextBuffer run;
        run.Append("a", {.spacing = spacing});
        page.model.Replace({}, run);
        EXPECT_EQ(page.layout.XFromCaret({1}), advance) << int{spacing};
        EXPECT_EQ(page.layout.Height(), height) << int{spacing};
    }
}

TEST(VisualLayout, CharactersHangOnTheTallestFont) {
    const TestPage page("a<SUP>b</SUP><SUB>c</SUB><FONT SIZE=7>d");
    const HtwLine& line = page.layout.Lines().front();
    // The offsets below are counted from this height: the plain "a", 20 high, hangs at 54 - 20 =
    // 34. The superscript starts above the line's own top, hence the minus.
    ASSERT_EQ(line.fontHeight, 54);
    EXPECT_EQ(page.layout.Measure().GetVerticalOffset(0, line), 34);
    EXPECT_EQ(page.layout.Measure().GetVerticalOffset(1, line), -15);
    EXPECT_EQ(page.layout.Measure().GetVerticalOffset(2, line), 49);
}

TEST(VisualLayout, BreaksPages) {
    // Three lines take 90 pixels. An empty page at the end counts as a page but is not printed, so
    // a break after the third line gives two pages and one printed. A page of 25 is lower than a
    // line and still takes one.
    const struct {
        int pageHeight;
        std::string body;
        int pages;
        int printed;
    } cases[] = {
        {100, "", 1, 0},           {100, "a<BR>b<BR>c", 1, 1},      {100, "a<BR>b<BR>c<BR>", 2, 1},
        {90, "a<BR>b<BR>c", 2, 1}, {100, "a<BR>b<BR>c<BR>d", 2, 2}, {25, "a<BR>b", 2, 2},
    };
    for (const auto& [pageHeight, body, pages, printed] : cases) {
        HtwLayoutSettings settings = kSmallPage;
        settings.pageHeight = pageHeight;
        const TestPage page(body, settings);
        EXPECT_EQ(page.layout.PageCount(), pages) << body;
        EXPECT_EQ(page.layout.PrintedPageCount(), printed) << body;
    }
}

TEST(VisualLayout, WarnsOnceForEachLayoutOverALimitAndAddsNothingOutOfSight) {
    // 149 breaks make 150 lines, which fill the 50 pages of three lines exactly. The 349 typed
    // next bring the text to 499 lines, the most that are laid out, and far over the limit of
    // pages.
    TestPage page(Repeat("<BR>", 149));
    EXPECT_THAT(page.model.TakeWarnings(), IsEmpty());
    page.Type(Repeat("\r\n", 349));
    EXPECT_THAT(page.model.TakeWarnings(), ElementsAre(Str::OverMaxPages));
    // The caret would stand on a line after the last.
    page.cursor.Move(Motion::TextEnd);
    EXPECT_FALSE(page.Type("\r\n"));
    EXPECT_THAT(page.model.TakeWarnings(), IsEmpty());
    EXPECT_EQ(page.Body(), Repeat("<BR>", 498));

    // From the top the same break is accepted, because the caret stays on a line that is laid out;
    // the last line drops out of the layout instead.
    page.cursor.SetCaret({0});
    EXPECT_TRUE(page.Type("\r\n"));
    EXPECT_THAT(page.model.TakeWarnings(), ElementsAre(Str::OverMaxLines, Str::OverMaxPages));
    EXPECT_THAT(page.model.TakeWarnings(), IsEmpty());
    EXPECT_EQ(page.layout.LineCount(), 499);
    EXPECT_EQ(page.layout.PageCount(), 50);
    EXPECT_EQ(page.layout.LinesOfPage(49).size(), 3U);
}

// Checks that each line outside the reported rows is one that stood there before.
class RepaintJudge final : public HtwObserver {
public:
    // The rows cover the whole page, so the first call compares nothing and just fills the map
    // that later calls are judged by.
    explicit RepaintJudge(HtwModel& model) : model_(model) {
        OnPageChanged({.rows = {0, 1'000'000}});
    }

    void OnPageChanged(const HtwChange& change) override {
        std::map<int, CHtwTextBuffer> now;
        for (const HtwLine& line : model_.Layout().Lines()) {
            // The slice is a copy, since the model's text has already changed by the time of the
            // next call.
            now[line.top] = model_.Text().Slice({line.start, line.end});
        }
        // Both directions are needed: a line that is new shows in the first pass, and one that
        // vanished, such as a deleted last line, in the second.
        for (const auto& [these, those] : {std::pair(&now, &shown_), std::pair(&shown_, &now)}) {
            for (const auto& [top, text] : *these) {
                if (top >= change.rows.top && top < change.rows.bottom) continue;
                ASSERT_TRUE(those->contains(top) && those->at(top) == text) << top;
            }
        }
        shown_ = std::move(now);
    }

private:
    HtwModel& model_;
    std::map<int, CHtwTextBuffer> shown_;
};

// Makes one edit out of the numbers drawn, after moving the caret or stretching the selection in
// some of the steps. The height passed to pick must not be zero, and an empty page still has one
// line.
void EditAtRandom(TestPage& page, std::mt19937& random) {
    const auto pick = [&](std::size_t count) { return static_cast<int>(random() % count); };
    const std::string words[] = {"a",  " ",    "word",       "averylongword",
                                 "\t", "\r\n", Sjis("漢字"), "\r\n\r\nb "};
    if (pick(3) == 0) page.cursor.Click(pick(120), pick(page.layout.Height()));
    for (int moves = pick(4); moves > 0; --moves)
        page.cursor.Move(Motion{pick(8)}, Selecting{pick(2)}, 60);

    CharacterValues format = page.editor.GetCharFormat();
    format.points = HtmlSizeToPoints(1 + pick(7));
    format.style.charSpacing = pick(15);
    format.style.lineSpacing = pick(15);
    // Five of the ten numbers type a word, so the text tends to grow against the deletions.
    switch (pick(10)) {
        case 0:
            return page.editor.Backspace();
        case 1:
            page.editor.DeleteSelectionOrChar();
            return pick(2) == 0 ? void(page.editor.Undo()) : void();
        case 2:
            return void(page.editor.SetCharFormat(format));
        case 3:
            return void(page.editor.InsertFragment(page.editor.Copy()));
        case 4:
            return void(InsertBlockTag(page.editor, g_blockTagTable[pick(4)]));
        default:
            page.Type(words[pick(std::size(words))]);
    }
}

TEST(VisualLayout, AfterEveryEditItEqualsAFreshLayout) {
    // Odd seeds wrap words. Seeds 0 and 1 start with 3 breaks; 2 and 3 start with 497, which is
    // 498 lines and one short of the limit, and run fewer steps.
    for (const int seed : {0, 1, 2, 3}) {
        const HtwLayoutSettings settings = seed % 2 == 0 ? kSmallPage : WithWordWrap();
        // The later pages start at the limit of lines.
        TestPage page(Repeat("some text<BR>", seed < 2 ? 3 : 497), settings);
        HtwEditor otherWindow(page.model, FreeCursor::On);
        RepaintJudge judge(page.model);
        page.model.AddObserver(judge);
        std::mt19937 random(seed);
        for (int step = 0; step < (seed < 2 ? 1000 : 150); ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            // The other window's caret is put where the next edits happen, so that it has to be
            // carried along when text around it comes and goes.
            if (step % 7 == 0) otherWindow.Cursor() = page.cursor;
            EditAtRandom(page, random);

            const HtwLayout fresh(page.model.Text(), page.model.Fonts(), settings);
            ASSERT_EQ(page.layout.Lines(), fresh.Lines());
            // The bound is included, because the start behind the last page is its end.
            for (int i = 0; i <= HtwLayout::kMaxPages; ++i) {
                ASSERT_EQ(page.layout.GetPageStart(i), fresh.GetPageStart(i));
            }
            for (const HtwCursor& cursor : {page.cursor, otherWindow.Cursor()}) {
                for (const Offset pos :
                     {cursor.Caret().pos, cursor.Selection().begin, cursor.Selection().end}) {
                    ASSERT_TRUE(page.model.Text().IsUnitStart(pos));
                }
            }
            // An ASSERT inside the observer leaves just that method, so the run has to be stopped
            // here.
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST(VisualRulers, Scales) {
    using enum TickSize;
    // Positions are in tenths of a millimetre and labels in millimetres: the tick at 100 reads 10.
    EXPECT_THAT(HorizontalScale(ScaleKind::Millimetres, 149),
                ElementsAre(HtwTick{0, Long, 0}, HtwTick{50, Short}, HtwTick{100, Long, 10}));

    const std::vector<HtwTick> down = VerticalScale(ScaleKind::Millimetres, 1000);
    ASSERT_EQ(down.size(), 11U);
    EXPECT_EQ(down[1], (HtwTick{100, Short}));
    EXPECT_EQ(down[5], (HtwTick{500, Medium, 50}));
    EXPECT_EQ(down[10], (HtwTick{1000, Long, 100}));
    EXPECT_EQ(VerticalScale(ScaleKind::FineMillimetres, 100).at(5), (HtwTick{100, Long, 10}));

    const std::vector<HtwTick> inches = HorizontalScale(ScaleKind::Inches, 254);
    ASSERT_EQ(inches.size(), 9U);
    // An eighth of an inch is 31.75 units and the first tick stands at 30; the half and the whole
    // inch fall exactly on 127 and 254.
    EXPECT_EQ(inches[1], (HtwTick{30, Short}));
    EXPECT_EQ(inches[4], (HtwTick{127, Medium}));
    EXPECT_EQ(inches[8], (HtwTick{254, Long, 1}));
}

}  // namespace
