// The caret, typing, undo, formatting, the clipboard, block tags and searching.
#include <gtest/gtest.h>

#include "htmlvisual/model/block_tags.h"
#include "htmlvisual/model/search.h"
#include "htmlvisual/model/test_page.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"
#include "support/bytes.h"

namespace {

using enum Motion;

// A result made without arguments stands for success. The two refusals below differ in whether
// they carry a message, and the comparisons tell them apart.
const HtwResult kDone;
const HtwResult kBeep = HtwResult::Refusal();
const HtwResult kFull = HtwResult::Refusal(Str::OverMaxCharacters);

TEST(VisualCursor, Moves) {
    const struct {
        FreeCursor freeCursor;
        std::vector<Motion> moves;
        int line;
        int column;
    } cases[] = {
        {FreeCursor::Off, {Left, Up, Right, Right}, 0, 3},
        {FreeCursor::Off, {End, Right}, 1, 0},
        {FreeCursor::Off, {Down, End}, 1, 10},
        {FreeCursor::Off, {Down, End, Right}, 2, 1},
        {FreeCursor::Off, {Down, Down, Left}, 1, 9},
        {FreeCursor::Off, {Down, End, Left, Up, Down}, 1, 9},
        {FreeCursor::Off, {TextEnd, Right, Down}, 2, 2},
        {FreeCursor::Off, {Right, PageDown}, 2, 1},
        {FreeCursor::On, {End, Right, Right, Left}, 0, 4},
        {FreeCursor::On, {Down, Left}, 0, 10},
        {FreeCursor::On, {Down, Left, Right}, 1, 0},
        {FreeCursor::On, {Down, End, Left, Down}, 2, 9},
        {FreeCursor::On, {TextEnd, Right, Home}, 2, 0},
    };
    for (const auto& test : cases) {
        TestPage page(Sjis("aあ<BR>0123456789bc"), kSmallPage, test.freeCursor);
        for (const Motion move : test.moves) page.cursor.Move(move, Selecting::No, 60);
        EXPECT_EQ(std::pair(page.cursor.Line(), page.cursor.Column()),
                  std::pair(test.line, test.column))
            << "case " << &test - cases;
    }
}

TEST(VisualCursor, SelectsWholeUnitsWithKeysAndMouse) {
    TestPage page(Sjis("aあ<BR>bc"));
    // A column is 10 units wide, so "あ" reaches from 10 to 30. A click at 19 falls in its first
    // half and puts the caret in front of it.
    page.cursor.Click(19, 0);
    page.cursor.Move(Right, Selecting::Yes);
    page.cursor.Move(Right, Selecting::Yes);
    EXPECT_EQ(page.editor.SelectedBytes(), Sjis("あ\r\n"));
    // There is no line below, so Down extends the selection to the end of the text.
    page.cursor.Move(Down, Selecting::Yes);
    EXPECT_EQ(page.editor.SelectedBytes(), Sjis("あ\r\nbc"));

    // A click above the page counts for the first line. At 20, the middle of "あ", the caret goes
    // behind it.
    page.cursor.Click(20, -50);
    EXPECT_FALSE(page.cursor.HasSelection());
    page.cursor.DragTo(35, 0);
    EXPECT_FALSE(page.cursor.HasSelection());
    // The line break takes one column, from 30 to 40. A drag to 35 does not include it yet; 36
    // does.
    page.cursor.DragTo(36, 0);
    EXPECT_EQ(page.editor.SelectedBytes(), "\r\n");
    page.cursor.DragTo(-9, 0);
    EXPECT_EQ(page.editor.SelectedBytes(), Sjis("aあ"));
}

TEST(VisualEditor, TypingInheritsTheFormatAndFillsFreeSpace) {
    TestPage page("<B>a</B>");
    // Puts the caret at column 4, three columns behind the "a". Typing fills the gap with three
    // plain spaces, and the "b" still comes out bold.
    page.cursor.Click(40, 0);
    page.Type("b");
    page.cursor.Move(TextStart);
    page.Type("\r\n");
    // A source break stays a bare line end in the body, where a typed one becomes <BR>. The "c"
    // typed after it is plain although bold text follows.
    EXPECT_EQ(page.editor.InsertText("\r\n", BreakKind::Source), kDone);
    page.Type("c\r\n");
    EXPECT_EQ(page.Body(), "<BR>\r\nc<BR><B>a</B>   <B>b</B>");
}

TEST(VisualEditor, AnEditWithoutRoomRemovesNothing) {
    // 9,997 bytes, the most the page takes. Each edit below would leave one byte or more too many
    // and has to be refused before the selection is removed.
    const std::string full = Repeat("a", 9'996) + "b";
    TestPage page(full);
    page.cursor.Select(0, 1);
    EXPECT_EQ(page.editor.InsertText("xy"), kFull);
    EXPECT_EQ(page.editor.InsertText(Repeat("x", 32'769)), kFull);
    EXPECT_EQ(page.editor.InsertFragment(CopyFragment(page.model, {0, 2})), kFull);
    EXPECT_EQ(InsertBlockTag(page.editor, g_blockTagTable[0]), kFull);
    const HtwReplaced replaced = ReplaceAll(page.editor, {.find = "b", .replace = "cc"});
    EXPECT_EQ(replaced.result, kFull);
    EXPECT_FALSE(replaced.cut);
    EXPECT_EQ(page.Body(), full);
    page.cursor.Select(0, 1);
    // One byte for one byte keeps the length, so this edit passes.
    EXPECT_TRUE(page.Type("x"));
}

TEST(VisualSearch, ReplaceAllReachesPastTheLastLine) {
    // After 510 breaks the "b" lies beyond the lines that are laid out, and the search has to go
    // by the text instead.
    const std::string breaks = Repeat("<BR>", 510);
    TestPage page(breaks + "b");
    EXPECT_EQ(ReplaceAll(page.editor, {.find = "b", .replace = "c"}).result, kDone);
    EXPECT_EQ(page.Body(), breaks + "c");
}

TEST(VisualEditor, UndoBringsBackTheLastDeletion) {
    const std::string body = "a<A HREF=\"t\">bc</A>\r\n<I>d</I>";
    TestPage page(body);
    // Column 6 lies three free columns behind "abc". Deleting there joins the two lines without
    // filling the gap, and Undo puts the caret back at the free column.
    page.cursor.Click(60, 0);
    page.editor.DeleteSelectionOrChar();
    EXPECT_EQ(page.model.Text().Bytes(), "abcd");
    EXPECT_EQ(page.editor.Undo(), kDone);
    EXPECT_EQ(page.cursor.Column(), 6);
    EXPECT_FALSE(page.editor.CanUndo());

    page.cursor.SetCaret({2});
    page.editor.Backspace();
    EXPECT_EQ(page.editor.Undo(), kDone);
    EXPECT_EQ(page.cursor.Caret().pos, 2);

    // Selected backwards over "bc", the line end and "d". Undo brings back the link and the
    // italics along with the text, and the selection too.
    page.cursor.Select(6, 1);
    page.editor.Backspace();
    EXPECT_EQ(page.Body(), "a");
    EXPECT_EQ(page.editor.Undo(), kDone);
    EXPECT_EQ(page.cursor.Selection(), (TextRange{1, 6}));
    EXPECT_EQ(page.Body(), body);

    // Typing after a deletion drops what Undo held.
    page.editor.DeleteSelectionOrChar();
    page.Type("x");
    EXPECT_FALSE(page.editor.CanUndo());
}

TEST(VisualEditor, CharacterChangesOnlyWhatIsNotMixed) {
    TestPage page("<B>a</B>\r\n<FONT SIZE=5 COLOR=red><SUP>b");
    page.cursor.Select(0, 4);
    CharacterValues values = page.editor.GetCharFormat();
    EXPECT_EQ(values.points, kMixedValue);
    EXPECT_EQ(values.bold, Tristate::Mixed);
    EXPECT_EQ(values.subscript, Tristate::Mixed);
    EXPECT_EQ(values.colorState, ColorState::Mixed);
    EXPECT_EQ(values.style.lineSpacing, 5);
    const CHtwTextBuffer before = page.model.Text();
    // Setting the values just as they were read changes nothing, since a mixed value leaves each
    // character as it is.
    EXPECT_EQ(page.editor.SetCharFormat(values), kDone);
    EXPECT_EQ(page.model.Text(), before);

    // Italic now applies to the whole selection, the line end included, while the fonts, the color
    // and the mixed attributes stay as they were.
    values.italic = Tristate::On;
    EXPECT_EQ(page.editor.SetCharFormat(values), kDone);
    EXPECT_EQ(
        page.Body(),
        "<B><I>a</I></B><I>\r\n</I><SUP><I><FONT SIZE=5 COLOR=\"#FF0000\">b</FONT></I></SUP>");
}

TEST(VisualEditor, WithoutASelectionCommandsFormatWhatIsTypedNext) {
    TestPage page("<A HREF=t>a");
    page.cursor.Move(TextEnd);
    EXPECT_EQ(page.editor.GetLinkTarget(), "t");
    // An empty target ends the link for the text typed next. Without a selection a new target does
    // not start one: the next call reports success, but no link comes of it.
    EXPECT_EQ(page.editor.SetLinkTarget(""), kDone);
    EXPECT_EQ(page.editor.SetLinkTarget("ignored"), kDone);
    EXPECT_EQ(page.editor.SetCharFormat({.subscript = Tristate::On, .color = kBlack}), kDone);
    page.Type("b");
    EXPECT_EQ(page.Body(), "<A HREF=\"t\">a</A><SUB><FONT COLOR=\"#000000\">b</FONT></SUB>");
}

TEST(VisualEditor, LinksReuseTheSlotsOfDeletedText) {
    // Each of the 119 links takes a slot, although their targets are equal, and that fills the
    // table.
    TestPage page(Repeat("<A HREF=old>a</A>", 119) + "b");
    page.cursor.Select(118, 120);
    EXPECT_EQ(page.editor.GetLinkTarget(), "");
    EXPECT_EQ(page.editor.SetLinkTarget("new"), kBeep);
    EXPECT_EQ(page.editor.InsertFragment(CopyFragment(TestPage("<A HREF=new>c").model, {0, 1})),
              kBeep);
    page.cursor.Select(0, 118);
    // Frees the slots of the first 118 links, so the new target finds room.
    page.editor.DeleteSelectionOrChar();
    page.cursor.Select(0, 2);
    EXPECT_EQ(page.editor.SetLinkTarget("new"), kDone);
    page.cursor.Select(0, 1);
    EXPECT_EQ(page.editor.SetLinkTarget(""), kDone);
    EXPECT_EQ(page.Body(), "a<A HREF=\"new\">b</A>");
}

TEST(VisualEditor, AFullFontTableIsReported) {
    TestPage page(Repeat("a", 129));
    for (int i = 1; i <= 128; ++i) {
        page.cursor.Select(i, i + 1);
        // The first character keeps its font. 127 more sizes, from 12 to 138 points, go in beside
        // it, and the next one is refused.
        EXPECT_EQ(page.editor.SetCharFormat({.points = 11 + i}),
                  i < 128 ? kDone : HtwResult::Refusal(Str::OverMaxFonts));
    }
    page.cursor.Select(1, 2);
    // Deleting the character with one of the sizes frees its entry for the size of 5 points.
    page.editor.DeleteSelectionOrChar();
    EXPECT_EQ(page.editor.SetCharFormat({.points = 5}), kDone);
}

TEST(VisualClipboard, ACopyTakesItsFontsAndTargetsToAnotherPage) {
    const std::string copied = Sjis("<B><A HREF=\"one\">あ</A></B>\r\n<A HREF=\"two\">b</A>");
    const std::string payload = WriteFragment(CopyFragment(TestPage(copied).model, {0, 5}));
    // This page has a link of its own, so the copied links must get new slots here and must not
    // end up with the target already present.
    const std::string there = "<I><A HREF=\"unrelated\">x</A></I>";
    TestPage page(there);
    EXPECT_EQ(page.editor.InsertFragment(ReadFragment(payload).value()), kDone);
    EXPECT_EQ(page.Body(), copied + there);

    // Every shortened payload has to be refused. One with a changed byte may still be readable,
    // but then the fragment must also be fit to insert.
    for (std::size_t i = 0; i < payload.size(); ++i) {
        EXPECT_FALSE(ReadFragment(payload.substr(0, i)));
        for (const char byte : {'\0', '\r', '\x82', '\xFF'}) {
            std::string damaged = payload;
            damaged[i] = byte;
            if (const auto fragment = ReadFragment(damaged)) {
                EXPECT_EQ(TestPage().editor.InsertFragment(*fragment), kDone);
            }
        }
    }
}

TEST(VisualBlockTags, WrapTheSelectionAndMarkEachLine) {
    HtwLayoutSettings wide = kSmallPage;
    // Twenty columns. "<UL><LI>" takes 8, so 12 of the 16 characters stay on the first line and
    // "cdef" wraps; here a wrapped line gets its own item. In the last case "</UL>" wraps as well,
    // but its line gets none.
    wide.pageWidth = 200;
    const struct {
        int tag;
        std::string body;
        TextRange selection;
        std::string expected;
    } cases[] = {
        {0, "<B>ab</B>", {1, 1}, "<B>a</B><CENTER></CENTER><B>b</B>"},
        {1, "ab<BR>c", {1, 4}, "a<PRE>b</PRE><BR>c"},
        {2, "a<BR>b<BR>c<BR>d", {0, 9}, "<UL><LI>a<BR><LI>b<BR><LI>c</UL><BR>d"},
        {3, "a<BR><BR>d", {0, 5}, "<OL><LI>a<BR><LI></OL><BR>d"},
        {2, "0123456789abcdef", {0, 16}, "<UL><LI>0123456789ab<LI>cdef</UL>"},
        {2, "0123456789", {0, 10}, "<UL><LI>0123456789</UL>"},
    };
    // Where the selection ends in a line break, the closing tag goes in front of that break and
    // the line after it gets no item.
    for (const auto& [tag, body, selection, expected] : cases) {
        TestPage page(body, wide);
        page.cursor.Select(selection.begin, selection.end);
        EXPECT_EQ(InsertBlockTag(page.editor, g_blockTagTable[tag]), kDone);
        EXPECT_EQ(page.Body(), expected);
    }

    // 102 lines are too many for items. The pair goes in all the same, and the result is a beep.
    TestPage tooLong(Repeat("<BR>", 101) + "a", wide);
    tooLong.cursor.Move(TextEnd, Selecting::Yes);
    EXPECT_EQ(InsertBlockTag(tooLong.editor, g_blockTagTable[2]), kBeep);
    EXPECT_EQ(tooLong.Body(), "<UL>" + Repeat("<BR>", 101) + "a</UL>");

    // Neither tag goes in when the second would lie past the last line.
    const std::string lastLine = Repeat("<BR>", 498) + "0123456789";
    TestPage full(lastLine);
    const Offset last = full.model.Text().Length() - 10;
    // Selects "012" on the last line. "<CENTER>" in front makes 11 columns on a line of 10, so the
    // closing tag would fall on the next line.
    full.cursor.Select(last + 3, last);
    EXPECT_EQ(InsertBlockTag(full.editor, g_blockTagTable[0]),
              HtwResult::Refusal(Str::OverMaxLines));
    EXPECT_EQ(full.Body(), lastLine);
}

TEST(VisualSearch, FindsWholeCharactersInBothDirections) {
    // The second bytes of these katakana are "A" and "a".
    TestPage page(Sjis("aアA ヂａ"));
    // Gives the start of the match, or -1. Each search goes on from the selection that the last
    // match left, so the order of the calls below counts.
    const auto find = [&](const char* text, SearchDirection direction, bool matchCase = false) {
        const bool found = FindText(
            page.editor, {.find = Sjis(text), .options = {matchCase}, .direction = direction});
        return found ? page.cursor.Selection().begin : -1;
    };
    using enum SearchDirection;
    EXPECT_EQ(find("A", Down), 0);
    EXPECT_EQ(find("A", Up), -1);
    // Skips the second byte of "ア" at 2 and finds the real "A" at 3.
    EXPECT_EQ(find("A", Down), 3);
    EXPECT_EQ(find("A", Down), -1);
    EXPECT_EQ(find("ア", Down), -1);
    EXPECT_EQ(find("Ａ", Down, true), -1);
    // Case is ignored for the full-width letters too: "Ａ" finds "ａ" at 7.
    EXPECT_EQ(find("Ａ", Down), 7);
    EXPECT_EQ(find("a", Up, true), 0);
    EXPECT_EQ(find("", Down), -1);
}

TEST(VisualSearch, Replaces) {
    TestPage page("x <B>a</B> a A");
    // The selected "x" is no match, so the first "a" behind it is replaced, and the next match is
    // selected afterwards.
    page.cursor.Select(0, 1);
    const HtwReplaced first = ReplaceOne(page.editor, {.find = "a", .replace = "b"});
    EXPECT_EQ(first.result, kDone);
    EXPECT_EQ(first.cut->text.Bytes(), "a");
    EXPECT_EQ(page.cursor.Selection(), (TextRange{4, 5}));

    page.cursor.Move(TextEnd);
    // Covers the whole text although the caret stands at its end. The inserted "aa" is not
    // searched again, and the cut text is that of the last match, "A".
    EXPECT_EQ(ReplaceAll(page.editor, {.find = "a", .replace = "aa"}).cut->text.Bytes(), "A");
    EXPECT_EQ(ReplaceAll(page.editor, {.find = "z"}).result, kBeep);
    EXPECT_EQ(ReplaceOne(page.editor, {.find = "z"}).result, kBeep);
    // The new "b" is not bold, unlike the "a" it replaced.
    EXPECT_EQ(page.Body(), "x b aa aa");
}

}  // namespace
