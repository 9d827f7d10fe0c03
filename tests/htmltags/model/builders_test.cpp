/*
 * Compares the markup made by the page, character, link, image, form, table and frame builders
 * with exact expected text. A test fills a builder with values, calls its build methods and lists
 * the results as cases, which ExpectMarkup checks one by one. Line breaks, spaces and the order of
 * attributes all count, so a change to any of them shows up here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "htmltags/model/character_tags.h"
#include "htmltags/model/element_tags.h"
#include "htmltags/model/frame_tags.h"
#include "htmltags/model/page_tags.h"
#include "htmltags/model/table_tags.h"

namespace {

// A built pair beside the text expected of it. Leaving out the last value expects an empty closing
// text, as for IMG, which has no end tag.
struct Case {
    TagPair built;
    std::string open;
    std::string close = {};
};

// A mismatch does not stop the loop, so one run reports all wrong cases. The opening text is added
// to a closing failure to tell which case it was.
void ExpectMarkup(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(c.built.open, c.open);
        EXPECT_EQ(c.built.close, c.close) << "after " << c.open;
    }
}

TEST(TagBuilders, Page) {
    const std::string end = "\r\n</BODY>\r\n</HTML>\r\n";
    CPageTagBuilder full{{.title = "A & B", .backgroundImage = "a b.gif"}};
    // Only the flags are set, so the colours expected below are the builder's defaults. The plain
    // page in the first case has no flag set and gets a bare BODY. The loop runs in the reverse
    // order of the expected attributes, whose order is the builder's own.
    for (BodyColor* color : {&full.page.selectingLink, &full.page.readLink, &full.page.link,
                             &full.page.text, &full.page.background}) {
        color->applied = true;
    }
    ExpectMarkup({
        {CPageTagBuilder{}.BuildTags(),
         "<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n<BODY>\r\n", end},
        {full.BuildTags(),
         "<HTML>\r\n<HEAD>\r\n<TITLE>A & B</TITLE>\r\n</HEAD>\r\n<BODY BACKGROUND=\"a b.gif\" "
         "BGCOLOR=\"#C0C0C0\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#000080\" "
         "ALINK=\"#FF0000\">\r\n",
         end},
    });
}

TEST(TagBuilders, Character) {
    // A fresh builder for each case keeps values from carrying over into the next.
    const auto build = [](const CharacterValues& values) {
        CCharTagBuilder builder;
        builder.SetCharacter(values);
        // What is remembered comes back through the next dialog unchanged.
        builder.SetCharacter(builder.GetCharacter());
        return builder.BuildTags();
    };
    using enum Tristate;
    // Points become HTML sizes: 15 gives SIZE=5 and 28 gives SIZE=7, while 11 writes no size.
    // Mixed writes no tag, just like Off. ColorState::Default suppresses the colour even where red
    // is given. Closing tags come in the reverse order of the opening ones.
    ExpectMarkup({
        {build(CCharTagBuilder{}.GetCharacter()), ""},
        {build({.points = 15, .colorState = ColorState::Default}), "<FONT SIZE=5>", "</FONT>"},
        {build({.points = 11, .color = kBlack}), "<FONT COLOR=\"#000000\">", "</FONT>"},
        {build({11, Mixed, Off, Off, On, kRed, ColorState::Default}), "<SUB>", "</SUB>"},
        {build({28, On, On, On, Off, Rgb(1, 2, 0xAB)}),
         "<SUP><B><I><FONT SIZE=7 COLOR=\"#0102AB\">", "</FONT></I></B></SUP>"},
    });
}

TEST(TagBuilders, LinkImageAnchorAndHeadline) {
    const auto image = [](const ImageValues& values) {
        return CHtmlTagBuilder{.image = values}.BuildImageTag();
    };
    // The headline level counts from zero, so 5 gives H6. A width or height is written only if its
    // flag is set: 9 by 9 without flags leaves no trace, while the flag alone gives WIDTH=0. Text
    // positions 2, 4 and 5 become center, right and left.
    ExpectMarkup({
        {CHtmlTagBuilder{.linkTarget = "a?b&\"c"}.BuildLinkTags(), "<A HREF=\"a?b&\"c\">", "</A>"},
        {CHtmlTagBuilder{}.BuildAnchorTags(), "<A NAME=\"\">", "</A>"},
        {CHtmlTagBuilder{.headlineLevel = 5}.BuildHeadlineTags(), "<H6>", "</H6>"},
        {image({.source = "a.gif", .width = 9, .height = 9}), "<IMG SRC=\"a.gif\">"},
        {image({.textPosition = 4, .hasWidth = true}), "<IMG SRC=\"\" ALIGN=\"right\" WIDTH=0>"},
        {image({.textPosition = 5}), "<IMG SRC=\"\" ALIGN=\"left\">"},
        {image({"a.gif", "logo", 2, -3, 4, true, true, true, 640, 480}),
         "<IMG SRC=\"a.gif\" ALT=\"logo\" ALIGN=\"center\" WIDTH=640 HEIGHT=480 HSPACE=-3 VSPACE=4 "
         "BORDER=1>"},
    });
}

TEST(TagBuilders, FormFields) {
    using enum FormField;
    const auto field = [](FormField type, const FormValues& values) {
        return CHtmlTagBuilder{.form = values}.BuildFormFieldTags(type);
    };
    // An empty text field still gets NAME and VALUE, but SIZE and MAXLENGTH appear only once they
    // are set. Each type reads its own values: radioChecked does not check the checkbox. The names
    // of the submit and reset buttons are written as VALUE, not as NAME.
    ExpectMarkup({
        {field(Area, {}), "\r\n<FORM METHOD=\"POST\" ACTION=\"mailto:\">\r\n", "\r\n</FORM>\r\n"},
        {field(Text, {}), R"(<INPUT TYPE="text" NAME="" VALUE="">)"},
        {field(Text, {.textName = "q", .initialText = "x", .textLength = 20, .maxTextLength = 80}),
         R"(<INPUT TYPE="text" NAME="q" VALUE="x" SIZE=20 MAXLENGTH=80>)"},
        {field(RadioButton, {.radioName = "r", .radioId = "1", .radioChecked = true}),
         R"(<INPUT TYPE="radio" NAME="r" VALUE="1" CHECKED>)"},
        {field(Checkbox, {.radioChecked = true, .checkboxName = "c"}),
         R"(<INPUT TYPE="checkbox" NAME="c">)"},
        {field(SubmitButton, {.submitName = "Go"}), R"(<INPUT TYPE="submit" VALUE="Go">)"},
        {field(ResetButton, {.resetName = "No"}), R"(<INPUT TYPE="reset" VALUE="No">)"},
        {field(SelectionBox, {.selectionName = "s"}), "\r\n<SELECT NAME=\"s\">\r\n",
         "\r\n</SELECT>\r\n"},
        {field(TextArea, {}), "<TEXTAREA NAME=\"\">", "</TEXTAREA>"},
        {field(TextArea, {.textAreaName = "t", .textAreaColumns = 40, .textAreaLines = 5}),
         "<TEXTAREA NAME=\"t\" COLS=40 ROWS=5>", "</TEXTAREA>"},
    });
}

TEST(TagBuilders, Tables) {
    CTableTagBuilder square{.wizard = {.rows = 2, .columns = 2, .frame = false, .caption = "T"}};
    square.wizard.At(0, 0).text = "a";
    // The two numbers are the horizontal and the vertical alignment, with 0 for none: {3, 3} gives
    // right and bottom, and {0, 2} below gives only middle.
    square.wizard.At(0, 1) = {"b\r\nb", {3, 3}};
    square.wizard.At(1, 0) = {"c", {0, 2}};
    // At takes the row, then the column, both from zero. These two cells lie outside the 2 by 2
    // table, so their text must not appear in the markup.
    square.wizard.At(0, 2).text = square.wizard.At(2, 0).text = "outside";
    const auto area = [](const TableAreaValues& values) {
        return CTableTagBuilder{.area = values}.BuildTableTags();
    };
    // Spans and widths are held as one more than what is written, which leaves 0 to mean absent.
    // Here 1, 4 and 101 give ROWSPAN=0, COLSPAN=3 and WIDTH=100%, and the data cell's 3 gives
    // ROWSPAN=2.
    const CTableTagBuilder cells{.headerCell = {{1, 1}, 1, 4, 101, {1, kRed}, true},
                                 .dataCell = {.rowSpan = 3}};
    const std::string end = "\r\n</TABLE>\r\n";
    // The border of a table area has one more case: 0 writes a bare BORDER, 1 leaves it out, and 3
    // gives BORDER=2. A background marked as specified without a colour of its own gets the
    // default #C0C0C0.
    ExpectMarkup({
        {CTableTagBuilder{}.BuildWizardTable(),
         "\r\n<TABLE BORDER>\r\n<TR>\r\n<TD></TD>\r\n</TABLE>\r\n"},
        {square.BuildWizardTable(),
         "\r\n<TABLE><CAPTION>T</CAPTION>\r\n"
         "<TR>\r\n<TD>a</TD><TD ALIGN=\"right\" VALIGN=\"bottom\">b\r\nb</TD>\r\n"
         "<TR>\r\n<TD VALIGN=\"middle\">c</TD><TD></TD>\r\n</TABLE>\r\n"},
        {area({}), "\r\n<TABLE BORDER>\r\n", end},
        {area({.border = 1}), "\r\n<TABLE>\r\n", end},
        {area({3, 1, 6, 81, {.specified = 1}}),
         "\r\n<TABLE BORDER=2 CELLPADDING=0 CELLSPACING=5 WIDTH=80% BGCOLOR=\"#C0C0C0\">\r\n", end},
        {CTableTagBuilder{}.BuildCaptionTags(), "<CAPTION>", "</CAPTION>"},
        {CTableTagBuilder{.captionPosition = 2}.BuildCaptionTags(), "<CAPTION ALIGN=\"bottom\">",
         "</CAPTION>"},
        {cells.BuildHeaderCellTags(),
         R"(<TH ALIGN="left" VALIGN="top" ROWSPAN=0 COLSPAN=3 WIDTH=100% BGCOLOR="#FF0000" NOWRAP>)",
         "</TH>"},
        {cells.BuildDataCellTags(), "<TD ROWSPAN=2>", "</TD>"},
        {CTableTagBuilder{.row = {2, 1}}.BuildRowTags(), R"(<TR ALIGN="center" VALIGN="top">)"},
    });
}

TEST(TagBuilders, Frames) {
    const auto frame = [](const FrameValues& values) {
        return CFrameTagBuilder{.frame = values}.BuildFrameTag();
    };
    const std::string end = "\r\n</FRAMESET>\r\n";
    // The frameset's first value chooses the direction: COLS by default, ROWS for 1. Frame margins
    // are written as they are held, 5 and 100, without the offset of the table values. A scrolling
    // value of 3 becomes "no", and a frame with only a source gets no other attribute.
    ExpectMarkup({
        {CFrameTagBuilder{}.BuildFramesetTags(), "\r\n<FRAMESET COLS=\"\">\r\n", end},
        {CFrameTagBuilder{{1, "20%,*"}}.BuildFramesetTags(), "\r\n<FRAMESET ROWS=\"20%,*\">\r\n",
         end},
        {frame({"a.html"}), "<FRAME SRC=\"a.html\">\r\n"},
        {frame({"a.html", "main", 5, 100, 3, true}),
         "<FRAME SRC=\"a.html\" NAME=\"main\" MARGINWIDTH=\"5\" MARGINHEIGHT=\"100\" "
         "SCROLLING=\"no\" NORESIZE>\r\n"},
        {CFrameTagBuilder::BuildNoframeTags(), "<NOFRAME>\r\n", "\r\n</NOFRAME>\r\n"},
        {CFrameTagBuilder{.baseTarget = "_top"}.BuildTargetTag(), "<BASE TARGET=\"_top\">"},
    });
}

}  // namespace
