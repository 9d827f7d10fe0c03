// Pages on their way through the reader and the writer.
#include <gtest/gtest.h>

#include <random>

#include "htmlvisual/model/test_page.h"
#include "support/bytes.h"

namespace {

// The text the writer is expected to give, byte for byte: a fixed head, the body tag, one CRLF,
// then the body. Saved("a") ends in "<BODY>\r\na</BODY></HTML>".
std::string Saved(std::string_view body, std::string_view bodyTag = "<BODY>",
                  std::string_view title = "") {
    return "<HTML><HEAD><TITLE>" + std::string(title) + "</TITLE></HEAD>" + std::string(bodyTag) +
           "\r\n" + std::string(body) + "</BODY></HTML>";
}

// Slots are numbered as they are met, so what they stand for is compared.
void ExpectSamePage(const HtwModel& a, const HtwModel& b) {
    // The loop below uses positions of one text in the other as well, so unequal bytes have to end
    // the comparison here.
    ASSERT_EQ(a.Text().Bytes(), b.Text().Bytes());
    EXPECT_EQ(a.Page().values, b.Page().values);
    for (Offset pos = 0; pos < a.Text().Length(); pos = a.Text().NextCharPos(pos)) {
        CharAttributes left = a.Text().AttributesAt(pos);
        CharAttributes right = b.Text().AttributesAt(pos);
        EXPECT_EQ(a.Fonts().Font(left.font), b.Fonts().Font(right.font)) << pos;
        EXPECT_EQ(a.Page().links[left.link], b.Page().links[right.link]) << pos;
        // Both slots have been compared by what they stand for. Set to zero, they leave the
        // remaining attributes to a single comparison.
        left.font = left.link = right.font = right.link = 0;
        EXPECT_EQ(left, right) << pos;
    }
}

TEST(VisualHtml, PagesAreWrittenExactlyAndReadBackTheSame) {
    // Each pair is a source and the exact file expected from it. The writer closes its tags
    // wherever the format changes and nests them in one order: SUP, B, I, FONT, A from the outside
    // in. One </FONT> ends size and colour together, so after <FONT SIZE=+2>b<FONT
    // COLOR=000000>c</FONT> the d is plain. The explicit length 16 keeps the NUL inside its
    // source, where a bare literal would end at it.
    const std::pair<std::string, std::string> cases[] = {
        {"", Saved("")},
        {"<html><head><title>T</title></head>\r\n<body bgcolor=#c0c0c0>\r\n<b>Hi</b><br>there",
         Saved("<B>Hi</B><BR>there", "<BODY BGCOLOR=\"#C0C0C0\">", "T")},
        {"dropped<BODY>\r\n\r\na\r\nb</BODY>kept</HTML>", Saved("\r\na\r\nbkept")},
        {"<BODY><B>a<I>b</I></B>", Saved("<B>a</B><B><I>b</I></B>")},
        {"<BODY><B>a<BR>b\r\nc</B>", Saved("<B>a</B><BR><B>b</B>\r\n<B>c</B>")},
        {"<BODY><SUB>a<SUP>b</SUP></SUB>", Saved("<SUB>a</SUB><SUP>b</SUP>")},
        {"<BODY><FONT SIZE=9>a<FONT SIZE=+2>b<FONT COLOR=000000>c</FONT>d<FONT SIZE=\"7\">e",
         Saved("a<FONT SIZE=2>b</FONT><FONT SIZE=2 COLOR=\"#000000\">c</FONT>d<FONT "
               "SIZE=7>e</FONT>")},
        {"<BODY><A HREF=x><FONT COLOR=#123abc><I><B><SUP>a",
         Saved("<SUP><B><I><FONT COLOR=\"#123ABC\"><A HREF=\"x\">a</A></FONT></I></B></SUP>")},
        {"<BODY><P>&amp; <!-- c --> 1<2", Saved("<P>&amp; <!-- c --> 1<2")},
        {"<BODY><B><A NAME=\"n\">x</A></B>", Saved("<A NAME=\"n\"><B>x</B></A>")},
        {Sjis("<TITLE>表題</TITLE><BODY><B>表ソ</B>ｶﾅ"),
         Sjis(Saved("<B>表ソ</B>ｶﾅ", "<BODY>", "表題"))},
        {"<TITLE>" + Repeat("t", 80) + "</TITLE><TITLE>", Saved("", "<BODY>", Repeat("t", 80))},
        {std::string("<BODY>a\0b\rc\x82\r\nd\x82", 16), Saved("a b c  \nd ")},
        {"<BODY>a<FONT SIZE=1 b", Saved("a")},

        // A start tag that is not understood keeps its end tag.
        {"<BODY><A\r\nHREF=x>a</A>b<B ID=y>c</B></I>", Saved("<A\r\nHREF=x>a</A>b<B ID=y>c</B>")},
        {"<BODY><FONT\tSIZE=5>a<FONT SIZE=1>b</FONT>c</FONT>d",
         Saved("<FONT\tSIZE=5>a<FONT SIZE=1>b</FONT>c</FONT>d")},
        {"<BODY><B>a<b c</B>", Saved("<B>a<b c</B>")},

        // Whole names and whole values.
        {"<BODY ALINK=#000003\r\n VLINK=#000002 LINK = '#000001' BACKGROUND=\"a text.gif\">",
         Saved("",
               "<BODY BACKGROUND=\"a text.gif\" LINK=\"#000001\" VLINK=\"#000002\" "
               "ALINK=\"#000003\">")},
        {"<BODY><A TITLE=\"href=no\" HREF=\"a b.html\">x</A><A HREF=\"a>b\">y</A>",
         Saved("<A HREF=\"a b.html\">x</A><A HREF=\"a>b\">y</A>")},
        {"<BODY><A HREF=\"open>x</A> \" y", Saved("<A HREF=\"open\">x</A> \" y")},

        // Colour names, and values that are no colour.
        {"<BODY BGCOLOR=white TEXT=Fuchsia LINK=orange VLINK=#12345 ALINK=-12345>"
         "<FONT COLOR=black>a</FONT><FONT COLOR=#12345g>b",
         Saved("<FONT COLOR=\"#000000\">a</FONT>b", "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#FF00FF\">")},
    };
    for (const auto& [source, expected] : cases) {
        SCOPED_TRACE(source);
        TestPage first;
        EXPECT_TRUE(first.model.LoadHtml(source));
        EXPECT_EQ(first.model.ToHtml(), expected);
        TestPage second;
        // The written form has to be a form the reader understands: a tag written one way and read
        // another makes the two pages differ.
        second.model.LoadHtml(expected);
        ExpectSamePage(first.model, second.model);
    }
}

TEST(VisualHtml, TellsWhenThePageHoldsLessThanItsFile) {
    const std::string link = "<A HREF=x>a</A>";
    EXPECT_TRUE(TestPage().model.LoadHtml("<HTML>\r\n<HEAD><TITLE>t</TITLE></HEAD>\r\n</HTML>"));
    // The links all go to the same address, yet they are counted one by one; 119 is the highest
    // number that still fits.
    EXPECT_TRUE(TestPage().model.LoadHtml("<BODY>" + Repeat(link, 119)));

    TestPage noBody;
    // Without a BODY tag the words are dropped and the load tells of it, while the break between
    // them stays.
    EXPECT_FALSE(noBody.model.LoadHtml("<HTML>one<BR>two"));
    EXPECT_EQ(noBody.Body(), "<BR>");

    // A longer title is left out, and the one before it stays.
    const std::string title = "<TITLE>" + Repeat("t", 80) + "</TITLE>";
    // The limit is in bytes: 41 double-byte characters make 82 and are too long, though 80 letters
    // fit.
    for (const std::string& longer : {Repeat("u", 81), Sjis(Repeat("表", 41))}) {
        TestPage longTitle;
        EXPECT_FALSE(longTitle.model.LoadHtml(title + "<TITLE>" + longer + "</TITLE><BODY>a"));
        EXPECT_EQ(longTitle.model.Page().values.title, Repeat("t", 80));
    }

    TestPage tooManyLinks;
    // The link that is one too many loses its tag but not its text, so the last "a" stands plain.
    EXPECT_FALSE(tooManyLinks.model.LoadHtml("<BODY>" + Repeat(link, 120)));
    EXPECT_EQ(tooManyLinks.Body(), Repeat("<A HREF=\"x\">a</A>", 119) + "a");
}

TEST(VisualHtml, TextBehindTheLastLineIsSaved) {
    const std::string body = Repeat("x<BR>", 600) + "<B>end</B>";
    TestPage page(body);
    // Without this check the case would prove nothing, should the limit of lines ever rise above
    // 600. Saving has to go by the text and not by the lines laid out.
    ASSERT_TRUE(page.layout.OverMaxLines());
    EXPECT_EQ(page.Body(), body);
}

TEST(VisualHtml, AnySoupOfMarkupGivesWholeUnits) {
    // Tags are cut open, and a CRLF and a double-byte character come in halves, so that chance
    // joins them in places no sensible page would.
    const char* const pieces[] = {
        "<BODY>",  "<BODY ",   "<A ",  "<A NAME", "</A>", "<FONT ", "<HEAD>", "</HEAD>",
        "<TITLE>", "</TITLE>", "<BR>", "HREF=",   "\"",   "'",      ">",      "=",
        "\r",      "\n",       "\x82", " ",       "a",    "SIZE=7", "<B>"};
    // The fixed seed brings the same 2,000 sources in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string source;
        for (int i = 0; i < 20; ++i) source += pieces[random() % std::size(pieces)];
        TestPage page;
        page.model.LoadHtml(source);
        std::string text(page.model.Text().Bytes());
        ASSERT_TRUE(SanitizeLoadBuffer(text)) << source;
    }
}

}  // namespace
