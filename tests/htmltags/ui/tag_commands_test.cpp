/*
 * Runs the tag commands through the menus of an editor window and compares the document's text
 * afterwards. A table pairs a command with the markup it makes of "(x)" and, where it opens a
 * dialog, with the caption and the entries for the fields. A dialog runs inside the command's
 * call, so its handler is registered before the command is chosen. Further tests cover undo steps,
 * refusals at the size limits, box selections, read-only and plain documents, and a window that
 * closes under its dialog.
 */
#include "shell/model/cabinet.h"
#include "tag_test.h"

namespace {

using enum Cmd;

struct CommandCase {
    Cmd id;
    const char* text;  // what becomes of "(x)" with the "x" selected
    // Null marks a command that acts at once, without a dialog.
    const char* caption = nullptr;
    // Entered from first to last, which matters where one field changes another.
    std::vector<Entry> entries = {};
};

// The order counts: HtmlRepeat stands right behind HtmlBlink and so makes the same markup. Some
// entries work against what their label suggests. Clicking "Subscript" and then "Superscript"
// leaves just SUP, a text position of "Left" puts the picture at the right, and "Add Frame" in the
// table wizard switches off a box that starts out ticked, so BORDER is missing there.
std::vector<CommandCase> CommandCases() {
    // clang-format off
    return {
        {HtmlBlink, "(<BLINK>x</BLINK>)"},
        {HtmlRepeat, "(<BLINK>x</BLINK>)"},
        {HtmlCenter, "(<CENTER>x</CENTER>)"},
        {HtmlParagraph, "(<P>x</P>)"},
        {HtmlPreformat, "(<PRE>x</PRE>)"},
        {HtmlNoBreak, "(<NOBR>x</NOBR>)"},
        {HtmlClearBreak, "(<BR CLEAR>x)"},
        {HtmlHorizontalLine, "(<HR>x)"},
        {HtmlLineBreak, "(<BR>x)"},
        {HtmlUnorderedList, "(<UL>\r\n<LI>x</UL>)"},
        {HtmlOrderedList, "(<OL>\r\n<LI>x</OL>)"},
        {HtmlDefinitionList, "(<DL>\r\n<DT>x</DL>)"},
        {HtmlNoFrame, "(<NOFRAME>\r\nx\r\n</NOFRAME>\r\n)"},
        {HtmlPage,
         "(<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n<BODY>\r\nx\r\n</BODY>\r\n</HTML>\r\n)",
         "Page", {{"Title:", "Home"}}},
        {HtmlCharacter, "(<SUP><B><I><FONT SIZE=5>x</FONT></I></B></SUP>)",
         "Character", {{"Size:", "5"}, {"Bold"}, {"Italic"}, {"Subscript"}, {"Superscript"}}},
        {HtmlHeadline, "(<H6>x</H6>)", "Headline", {{"H6(Min)(6)"}}},
        {HtmlLink, R"((<A HREF="a.html">x</A>))", "Link", {{"Link Target:", "a.html"}}},
        {HtmlAnchor, R"((<A NAME="top">x</A>))", "Anchor", {{"Name:", "top"}}},
        {HtmlImage,
         R"((<IMG SRC="a.gif" ALT="A" ALIGN="right" WIDTH=1 HEIGHT=2 HSPACE=-3 VSPACE=4 BORDER=1>x))",
         "Image", {{"File Name:", "a.gif"}, {"Alt Text:", "A"}, {"Text Position:", "Left"},
                   {"Specify Width"}, {"Width:", "1"}, {"Specify Height"}, {"Height:", "2"},
                   {"Horizontal:", "-3"}, {"Vertical:", "4"}, {"Add Frame"}}},
        {HtmlFormArea, "(\r\n<FORM METHOD=\"POST\" ACTION=\"/go\">\r\nx\r\n</FORM>\r\n)",
         "Form Area", {{"Action:", "/go"}}},
        {HtmlFormText, R"((<INPUT TYPE="text" NAME="q" VALUE="v" SIZE=20 MAXLENGTH=9999>x))",
         "Form Text", {{"Field Name:", "q"}, {"Initial Text:", "v"}, {"Length:", "20"},
                       {"Maximum Length:", "9999"}}},
        {HtmlRadioButton, R"((<INPUT TYPE="radio" NAME="r" VALUE="1" CHECKED>x))",
         "Form Radio Button", {{"Field Name:", "r"}, {"Button ID:", "1"}, {"Initial selection"}}},
        {HtmlCheckbox, R"((<INPUT TYPE="checkbox" NAME="c" CHECKED>x))",
         "Form Checkbox", {{"Field Name:", "c"}, {"Initial selection"}}},
        {HtmlSubmitButton, R"((<INPUT TYPE="submit" VALUE="Go">x))",
         "Form Submit Button", {{"Button Name:", "Go"}}},
        {HtmlResetButton, R"((<INPUT TYPE="reset" VALUE="No">x))",
         "Form Reset Button", {{"Button Name:", "No"}}},
        {HtmlSelectionBox, "(\r\n<SELECT NAME=\"s\">\r\n<OPTION>x\r\n</SELECT>\r\n)",
         "Form Selection Box", {{"Field Name:", "s"}}},
        {HtmlTextArea, R"((<TEXTAREA NAME="t" COLS=40 ROWS=5>x</TEXTAREA>))",
         "Form Text Area", {{"Field Name:", "t"}, {"Column Count:", "40"}, {"Line Count:", "5"}}},
        {HtmlTableWizard,
         "(\r\n<TABLE><CAPTION>T</CAPTION>\r\n<TR>\r\n<TD></TD><TD></TD>\r\n</TABLE>\r\nx)",
         "Table Wizard", {{"Column Count:", "2"}, {"Title:", "T"}, {"Add Frame"}}},
        {HtmlTableArea,
         "(\r\n<TABLE BORDER=2 CELLPADDING=0 CELLSPACING=3 WIDTH=100% BGCOLOR=\"#C0C0C0\">\r\n"
         "x\r\n</TABLE>\r\n)",
         "Table Area", {{"Border Width:", "2"}, {"Cellpadding:", "0"}, {"Cellspacing:", "3"},
                        {"Table Width:", "100"}, {"Background Color:", "Specify"}}},
        {HtmlTableCaption, R"((<CAPTION ALIGN="top">x</CAPTION>))",
         "Caption", {{"Position:", "Top"}}},
        {HtmlTableHeader, R"((<TH ALIGN="right" VALIGN="middle" COLSPAN=3 WIDTH=5%>x</TH>))",
         "Table Header", {{"Horizontal Align:", "Right"}, {"Vertical Align:", "Middle"},
                          {"Columnspan Count:", "3"}, {"Cell Width:", "5"}}},
        {HtmlTableData, "(<TD ROWSPAN=2 NOWRAP>x</TD>)",
         "Table Data", {{"Rowspan Count:", "2"}, {"Nowrap"}}},
        {HtmlTableRow, R"((<TR ALIGN="center" VALIGN="top">x))",
         "Table Row", {{"Horizontal Align:", "Center"}, {"Vertical Align:", "Top"}}},
        {HtmlFrameArea, "(\r\n<FRAMESET ROWS=\"20%,*\">\r\nx\r\n</FRAMESET>\r\n)",
         "Frame Area", {{"Split Width:", "20%,*"}, {"Horizontal"}}},
        {HtmlFrame,
         R"((<FRAME SRC="a" NAME="w" MARGINWIDTH="1" MARGINHEIGHT="100" SCROLLING="yes" NORESIZE>)"
         "\r\nx)",
         "Frame", {{"URL:", "a"}, {"Window Name:", "w"}, {"Margin Width:", "1"},
                   {"Margin Height:", "100"}, {"Scrolling:", "Do"}, {"Noresize"}}},
        {HtmlFrameTarget, R"((<BASE TARGET="_top">x))", "Frame Target", {{"Target:", "_top"}}},
    };
    // clang-format on
}

class TagCommands : public TagTest {
protected:
    // Runs the command on the selected "x", takes it back, and returns the text that it made.
    static std::string Try(Cmd id) {
        // In "(x)" the "x" lies between 1 and 2. Each try depends on the text being back in that
        // state.
        Window().SelectRange(1, 2);
        ChooseFromMenu(id);
        // Read before the undo loop below, which runs until Undo is off because commands differ in
        // their number of steps.
        std::string text = Text();
        while (QueryCommand(Undo).enabled) ChooseFromMenu(Undo);
        EXPECT_EQ(Text(), "(x)");
        return text;
    }

    static void SelectEverything() { Window().SelectRange(0, Window().Text().Length()); }

    static void SelectBox() {
        QWidget* text = Window().viewport();
        // The drag runs from inside the first cell to three characters across and two lines down,
        // with Ctrl held to make the selection a box.
        const QPoint to(3 * Window().GetCharWidth(), 2 * Window().GetLineHeight());
        QTest::mousePress(text, Qt::LeftButton, Qt::ControlModifier, {1, 1});
        QTest::mouseMove(text, to);
        QTest::mouseRelease(text, Qt::LeftButton, Qt::ControlModifier, to);
        // ASSERT_TRUE can stand only in a function that returns void, and a failure ends this
        // helper but not the test that called it.
        ASSERT_TRUE(Window().BoxSelection());
    }
};

TEST_F(TagCommands, EachInsertsItsMarkupAndOnlyOkIsRemembered) {
    OpenHtml("(x)");
    for (const CommandCase& c : CommandCases()) {
        SCOPED_TRACE(c.text);
        if (c.caption == nullptr) {
            EXPECT_EQ(Try(c.id), c.text);
            continue;
        }
        // Four runs for a command with a dialog. Cancel has to leave the text alone. OK without
        // entries must then differ from the expected markup, which shows that the cancelled
        // entries were not kept. OK with the entries gives the markup, and a last OK without
        // entries gives it again from the remembered values.
        ExpectDialog([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.caption);
            Enter(dialog, c.entries);
            Click(dialog, "Cancel");
        });
        EXPECT_EQ(Try(c.id), "(x)");

        ExpectOk({});
        EXPECT_NE(Try(c.id), c.text);
        ExpectOk(c.entries);
        EXPECT_EQ(Try(c.id), c.text);
        ExpectOk({});
        EXPECT_EQ(Try(c.id), c.text);
    }
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(TagCommands, APairAroundASelectionIsTwoStepsAndLeavesTheCaretBehindIt) {
    const Document& document = OpenHtml("a word b");
    // Selected backwards, with the caret in front of "word"; the "!" typed later still lands
    // behind the closing tag.
    Window().SelectRange(6, 2);
    ChooseFromMenu(HtmlBlink);
    EXPECT_TRUE(document.IsModified());
    Type("!");
    EXPECT_EQ(Text(), "a <BLINK>word</BLINK>! b");
    // The first Undo takes back the "!", the second the closing tag alone, so the opening tag is a
    // step of its own that went in first.
    ChooseFromMenu(Undo);
    ChooseFromMenu(Undo);
    EXPECT_EQ(Text(), "a <BLINK>word b");
}

TEST_F(TagCommands, APairWhoseSecondTagWouldLieBeyondTheLastRowIsRefusedWhole) {
    g_cabinet.live.form.columns = 10;
    // These lines fill all rows but one. At 10 columns "wordxxxxxx" takes the last row and "yyy"
    // falls beyond it, so opening the text already brings up the message.
    const std::string lines = Repeat("a\r\n", g_maxLines - 1);
    const std::string text = lines + "wordxxxxxxyyy";
    ExpectMessage("Over a maximum line count");
    OpenHtml(text);
    const auto word = static_cast<Offset>(lines.size());
    // With "<BLINK>" in front, "word" ends at column 11 of a 10-column row. The closing tag would
    // then start past the last row, and the opening tag must not go in without it.
    Window().SelectRange(word + 4, word);
    ExpectMessage("Over a maximum line count");
    ChooseFromMenu(HtmlBlink);
    // Compared inside EXPECT_TRUE so that a failure does not print the whole text twice.
    EXPECT_TRUE(Text() == text);
    EXPECT_TRUE(Window().HasSelection());
}

TEST_F(TagCommands, AtTheCaretThePairIsOneStepWithTheFillOfTheFreeCursor) {
    g_cabinet.live.form.autoIndent = 1;
    OpenHtml("  ab\r\nc");
    Press(Qt::Key_Insert);
    // Column 10 lies six columns behind the end of "  ab". The fill is a tab up to column 8 and
    // two spaces.
    Window().SetCaret({10, 0});
    ChooseFromMenu(HtmlNoFrame);
    EXPECT_EQ(Text(), "  ab\t  <NOFRAME>\r\n\r\n</NOFRAME>\r\n\r\nc");
    // The caret goes behind the whole pair, to the start of the row after "</NOFRAME>", without
    // the indent of the first line.
    EXPECT_EQ(Window().Caret(), (Cell{0, 3}));
    // One Undo takes back both tags and the fill.
    ChooseFromMenu(Undo);
    EXPECT_EQ(Text(), "  ab\r\nc");

    Window().MoveCaretTo(3);
    ChooseFromMenu(HtmlParagraph);
    EXPECT_EQ(Text(), "  a<P></P>b\r\nc");
}

TEST_F(TagCommands, ABoxSelectionRefusesThePairButRepeatStillHasIt) {
    OpenHtml("ab\r\ncd");
    EXPECT_FALSE(QueryCommand(HtmlRepeat).enabled);
    SelectBox();
    EXPECT_FALSE(QueryCommand(HtmlClearTags).enabled);
    ChooseFromMenu(HtmlCenter);
    ChooseFromMenu(HtmlUnorderedList);
    // One beep for each of the two refused commands.
    EXPECT_EQ(Beeps(), 2);
    EXPECT_EQ(Text(), "ab\r\ncd");

    OpenHtml("");
    // The refused CENTER pair is what Repeat holds, in another document too; the list command that
    // came after it has not taken its place.
    ChooseFromMenu(HtmlRepeat);
    EXPECT_EQ(Text(), "<CENTER></CENTER>");
}

TEST_F(TagCommands, AReadOnlyDocumentBeepsOnceForEachCommand) {
    OpenHtml("<B>a\r\nb").SetReadOnly(true);
    for (const Cmd id : {HtmlParagraph, HtmlOrderedList, HtmlClearTags}) {
        // Covers the whole text: 3 bytes of tag, "a", the line end and "b".
        Window().SelectRange(0, 7);
        ChooseFromMenu(id);
        // Expecting 1 on each pass relies on Beeps() starting from zero again once it has been
        // read.
        EXPECT_EQ(Beeps(), 1);
    }
    EXPECT_EQ(Text(), "<B>a\r\nb");
    EXPECT_FALSE(QueryCommand(HtmlRepeat).enabled);
}

TEST_F(TagCommands, AListWhosePairHasNoRoomGetsNoItems) {
    // Each line is 250 bytes with its line end, and the 250 columns set below keep it on one row,
    // so the limit on characters is met and not the one on rows.
    const std::string line = std::string(248, 'x') + "\r\n";
    std::string full = "a\r\nb\r\n" + Repeat(line, kMaxTextLength / line.size());
    full.resize(kMaxTextLength - 100, 'x');
    g_cabinet.live.form.columns = 250;
    OpenHtml(full);
    // Selects "a" and "b" on two lines, so two items would be due if the pair had gone in.
    Window().SelectRange(0, 4);
    ExpectMessage("Over a maximum character count");
    ChooseFromMenu(HtmlUnorderedList);
    // An unchanged length shows that neither the pair nor an item was inserted.
    EXPECT_EQ(Window().Text().Length(), std::ssize(full));
}

TEST_F(TagCommands, DefinitionsAlternateAndTooManyRowsGetNoItems) {
    // One row more than the 301 that still get items. The pair stays in the text, and the beep
    // reports the missing items.
    OpenHtml(Repeat("a\r\n", 302));
    SelectEverything();
    ChooseFromMenu(HtmlOrderedList);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Text(), "<OL>\r\n" + Repeat("a\r\n", 302) + "</OL>");

    OpenHtml("a\r\nb\r\nc\r\n");
    SelectEverything();
    ChooseFromMenu(HtmlDefinitionList);
    // The line end that closes the selection starts no fourth item.
    EXPECT_EQ(Text(), "<DL>\r\n<DT>a\r\n<DD>b\r\n<DT>c\r\n</DL>");
}

TEST_F(TagCommands, ClearTakesOutOneTagAStepAndStopsWhereUndoIsRefused) {
    // A single tag of 40,002 bytes, too large for the undo buffer.
    const std::string huge = "<" + Repeat(std::string(38, 'x') + "\r\n", 1000) + ">";
    OpenHtml("a<B>b</B>" + huge + "<I>");
    EXPECT_FALSE(QueryCommand(HtmlClearTags).enabled);
    SelectEverything();
    ExpectMessage("Over undo buffer size. Force the operation?", QMessageBox::Cancel);
    ChooseFromMenu(HtmlClearTags);
    // The two small tags are gone. Cancel at the huge one ends the command, so the "<I>" behind it
    // stays although it would have fitted.
    EXPECT_TRUE(Text() == "ab" + huge + "<I>");
    EXPECT_FALSE(Window().HasSelection());
    ChooseFromMenu(Undo);
    // One Undo brings back just "</B>", the last tag taken out.
    EXPECT_THAT(Text(), testing::StartsWith("ab</B><x"));

    // 27 of these tags make 1,080,054 bytes, over the limit of 1,048,577 for a selection to clear.
    // It is refused before anything changes.
    OpenHtml(Repeat(huge, 27));
    SelectEverything();
    ExpectMessage("The selection is too large.");
    ChooseFromMenu(HtmlClearTags);
    EXPECT_FALSE(Window().Doc().IsModified());
}

TEST_F(TagCommands, DoNothingInAPlainDocument) {
    Open("plain.txt", "a");
    // Sent directly, since the tag menu is not there for a plain document. No dialog is announced
    // either, so none may open.
    for (const CommandCase& c : CommandCases()) SendCommand(c.id);
    EXPECT_EQ(Text(), "a");
}

TEST_F(TagCommands, SurviveTheWindowClosingUnderTheirDialog) {
    for (const Cmd id : {HtmlAnchor, HtmlLink}) {
        Document& document = OpenHtml("a");
        ExpectDialog([&document](QDialog& dialog) {
            // Closes the document while its dialog is still open and lets the window go before OK
            // is clicked. The command must then not write through the window it started from.
            document.OnCloseDocument();
            Settle();
            Click(dialog, "OK");
        });
        ChooseFromMenu(id);
        // Reads the window that is active now, which must not have received the markup in place of
        // the closed one.
        EXPECT_EQ(Text(), "");
    }
}

}  // namespace
