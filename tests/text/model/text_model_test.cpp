/*
 * Checks that a text model stays consistent through edits: its rows, comments, marks and undo
 * lists must match the bytes after each change. One test compares the model after random edits
 * with one built afresh from the same bytes, which catches what an incremental update forgets. The
 * others pin down the limits, where an edit is refused or old undo records are dropped, and the
 * rules by which marks follow the text.
 */
#include <gmock/gmock.h>

#include <random>

#include "laid_out_text.h"
#include "res/strings_edit_window.h"
#include "support/bytes.h"
#include "text/model/mark_commands.h"

namespace {

// Counts steps, not records: an overwrite is one step but takes two records. The undone steps are
// left for Redo.
int UndoAll(TextModel& text) {
    int steps = 0;
    while (text.Undo()) ++steps;
    return steps;
}

std::vector<TextRange> AllComments(const TextModel& text) {
    const auto comments = text.Comments().CommentsIn({0, text.Length()});
    return {comments.begin(), comments.end()};
}

// The edits land on any byte, also inside a pair or a CR LF.
TEST(TextModel, RandomEditsLeaveWhatAFreshBuildGives) {
    const std::string pieces[] = {
        "a", "word ", " ",  "\t", "\r\n",     "\r\n",     ".",       "/",
        "*", "/*",    "*/", "//", Sjis("漢"), Sjis("。"), Sjis("ｱ"), "unbreakable_word"};
    for (unsigned seed = 0; seed < 32; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&](int limit) {
            return static_cast<int>(random() % static_cast<unsigned>(limit));
        };
        const auto someText = [&](int count) {
            std::string bytes;
            while (count-- > 0) bytes += pieces[below(std::size(pieces))];
            return bytes;
        };
        // The three lowest bits of the seed switch the three flags, so 32 seeds run each of the 8
        // combinations four times.
        const RowLayout layout{10 + below(8),   1 + below(8), (seed & 1) != 0,
                               (seed & 2) != 0, Sjis("。."),  (seed & 4) != 0};
        const std::string first = someText(80);
        std::string plain = first;
        // At most 80 + 200 * 3 = 680 pieces go in, fewer than the 700 comments there is room for,
        // so a full list does not blur the comparison.
        LaidOutText text(first, layout, 700);

        for (int step = 0; step < 200; ++step) {
            const Offset pos = below(text.Length() + 1);
            // Removes 0 to 22 bytes, often none, and never reaches past the end of the text.
            const int removed = std::min(below(3) * below(12), text.Length() - pos);
            const std::string inserted = someText(below(4));
            text.Replace({pos, pos + removed}, inserted,
                         below(2) != 0 ? UndoStyle::Separate : UndoStyle::Overwrite);
            plain.replace(static_cast<std::size_t>(pos), static_cast<std::size_t>(removed),
                          inserted);

            const LaidOutText fresh(plain, layout, 700);
            ASSERT_EQ(text.Text().View(), plain);
            ASSERT_EQ(text.RowTexts(), fresh.RowTexts());
            ASSERT_EQ(AllComments(text), AllComments(fresh));
            const int row = below(fresh.Rows().LastRow() + 1);
            ASSERT_EQ(text.Rows().TextLineOfRow(row), fresh.Rows().TextLineOfRow(row));
        }
        // 200 steps with at most two records each stay below the 512 that are kept, so undoing
        // leads back to the very first text.
        UndoAll(text);
        EXPECT_EQ(text.Bytes(), first);
        while (text.Redo()) {
        }
        EXPECT_EQ(text.Bytes(), plain);
    }
}

TEST(TextModel, RefusesToPassTheMaximumAndChangesNothing) {
    TextModel text(TextModel::Kind::Binary);
    text.Load(std::string(kMaxTextLength - 1, 'a'));
    // One byte goes and three come, which is one more than the maximum. With two the text is
    // exactly full, and that is allowed.
    EXPECT_EQ(text.Replace({0, 1}, "xyz"), EditResult::OverMaximum);
    EXPECT_EQ(text.Text().GetAt(0), 'a');
    EXPECT_FALSE(text.CanUndo());
    EXPECT_EQ(text.Replace({0, 1}, "xy"), EditResult::Done);
    EXPECT_EQ(text.Length(), 10'485'757);
}

TEST(Undo, KeepsTheNewest512RecordsAnd32768Bytes) {
    LaidOutText text(std::string(40'000, 'a'));
    for (int i = 0; i < 513; ++i) text.Replace({0, 0}, "b");
    EXPECT_EQ(UndoAll(text), 512);
    for (int i = 0; i < 300; ++i) text.Replace({0, 1}, "c", UndoStyle::Overwrite);
    EXPECT_FALSE(text.CanRedo());
    // Each overwrite keeps a record for the removal and one for the insertion, so 512 records hold
    // 256 steps.
    EXPECT_EQ(UndoAll(text), 256);

    // One b is left from the first loop, so this gives 40000 bytes. The next removal fills all
    // 32768 bytes of the undo store and pushes this one out, which leaves a single step.
    text.Replace({0, 1}, "");
    EXPECT_EQ(text.Replace({0, 32'768}, ""), EditResult::Done);
    EXPECT_EQ(UndoAll(text), 1);
    EXPECT_EQ(text.Length(), 40'000);
}

TEST(Undo, ARemovalTooLargeToKeepEmptiesTheListsOnlyWhenForced) {
    LaidOutText text(std::string(40'000, 'a'));
    text.Replace({0, 1}, "b");
    // The default style makes the removal and the insertion two steps. This takes back only the
    // insertion, so both lists hold something and the length is 39999.
    text.Undo();
    EXPECT_EQ(text.Replace({0, 32'769}, "x"), EditResult::OverUndoSize);
    EXPECT_TRUE(text.CanUndo() && text.CanRedo());
    EXPECT_EQ(text.Length(), 39'999);
    // When forced, the edit goes through and clears both lists, since older steps no longer fit a
    // text that was changed without a record.
    EXPECT_EQ(text.Replace({0, 32'769}, "x", UndoStyle::Separate, true), EditResult::Done);
    EXPECT_FALSE(text.CanUndo() || text.CanRedo());
}

TEST(Undo, AStepThatCannotBeRedoneLeavesNoStaleRedo) {
    LaidOutText text("a");
    text.Replace({1, 1}, std::string(40'000, 'b'));
    text.Replace({40'001, 40'001}, "c");
    // Puts the c on the redo list. The next undo removes 40000 bytes, too many to keep for a redo.
    // The c then has to go as well, as its place at 40001 no longer exists in a text of one byte.
    text.Undo();
    EXPECT_TRUE(text.IsUndoOverSize());
    text.Undo();
    EXPECT_EQ(text.Bytes(), "a");
    EXPECT_FALSE(text.CanRedo());
}

TEST(Marks, BookmarksAndTheTagLineFollowTheirLines) {
    // The marked line is cc, which starts at 8. The last column is where the marked line starts
    // after the edit, or nothing if the mark is gone.
    const struct {
        const char* what;
        TextRange range;
        const char* bytes;
        std::optional<Offset> lineStart;
    } cases[] = {
        {"typing above", {0, 0}, "xx", 10},
        {"typing at its start", {8, 8}, "xx", 8},
        {"Enter at its start", {8, 8}, "\r\n", 10},
        {"deleting the line above", {4, 8}, "", 4},
        {"deleting all lines above", {0, 8}, "", 0},
        {"joining it to the line above", {6, 8}, "", std::nullopt},
        {"deleting its text", {8, 10}, "", 8},
        {"deleting it whole", {8, 12}, "", std::nullopt},
        {"deleting everything", {0, 14}, "", std::nullopt},
    };
    for (const auto& [what, range, bytes, lineStart] : cases) {
        LaidOutText text("aa\r\nbb\r\ncc\r\ndd");
        text.GetMarks() = {{LineMarkAt(8)}, {}, LineMarkAt(8)};
        text.Replace(range, bytes);
        Marks expected;
        if (lineStart) expected = {{LineMarkAt(*lineStart)}, {}, LineMarkAt(*lineStart)};
        EXPECT_TRUE(text.GetMarks() == expected) << what;
    }
}

TEST(Marks, ATextMarkMovesWithItsTextAndGoesWhenThatIsTouched) {
    // The mark covers bcd from 2 to 5. An edit that only meets one of its ends leaves it alive,
    // while one that reaches between them removes it.
    const struct {
        TextRange range;
        const char* bytes;
        int pos;  // -1: gone
    } cases[] = {{{2, 2}, "x", 3}, {{3, 3}, "x", -1}, {{5, 5}, "x", 2},
                 {{0, 2}, "", 0},  {{4, 6}, "", -1},  {{5, 6}, "", 2}};
    for (const auto& [range, bytes, pos] : cases) {
        LaidOutText text("a bcd e");
        ASSERT_TRUE(AddTextMark(text.GetMarks(), text.Text(), {2, 5}));
        text.Replace(range, bytes);
        const auto& marks = text.GetMarks().textMarks;
        EXPECT_EQ(marks.empty() ? -1 : marks[0].pos, pos) << range.begin;
    }
}

TEST(Marks, RefuseWhatCannotBeMarked) {
    LaidOutText text(std::string(90, 'a') + "\tb\r\n" + Repeat("c\r\n", 110));
    Marks& marks = text.GetMarks();
    EXPECT_FALSE(ToggleBookmark(marks, text.Rows(), 1)) << "a wrapped row";
    // One byte too long, across a tab, and across a line end.
    for (const TextRange range : {TextRange{0, 81}, {89, 91}, {91, 94}}) {
        EXPECT_FALSE(AddTextMark(marks, text.Text(), range));
    }
    // The long line takes rows 0 and 1, so the short lines start at row 2 and at byte 94, three
    // bytes apart. The hundredth mark of each kind is accepted, the next one refused.
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(ToggleBookmark(marks, text.Rows(), 2 + i), i < 100);
        EXPECT_EQ(AddTextMark(marks, text.Text(), {94 + 3 * i, 95 + 3 * i}), i < 100);
    }
}

TEST(CommentIndex, AFullListWarnsOnlyWhenADelimiterFindsNoRoom) {
    LaidOutText text("/**/ /**/ ", {}, 2);
    // A slash alone opens no comment. Only the star after it makes a third delimiter pair for
    // which the list of two has no room.
    text.Replace({10, 10}, "/");
    EXPECT_EQ(text.TakeWarning(), std::nullopt);
    text.Replace({11, 11}, "*");
    EXPECT_EQ(text.TakeWarning(), Str::OverMaxComments);
    // The warning was taken above, and an edit without a new delimiter must not raise it again.
    text.Replace({12, 12}, "x");
    EXPECT_EQ(text.TakeWarning(), std::nullopt);
    EXPECT_EQ(AllComments(text).size(), 2U);
}

}  // namespace
