/*
 * Drives the visual editor through its real windows: keys, mouse, menus, dialogs and the clipboard
 * go in, and the saved file, the page's HTML, the pixels drawn or the number of beeps are checked.
 * The fixture opens a page in visual mode and reaches the window of the active view. Dialogs and
 * messages are announced before the command that opens them, since the command runs them to their
 * end before it returns. The last case draws a printed sheet into an image without a window.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <filesystem>

#include "htmlvisual/model/html_file.h"
#include "htmlvisual/ui/edit_window.h"
#include "htmlvisual/ui/print_job.h"
#include "htmlvisual/ui/view.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"
#include "shell/model/cabinet.h"
#include "support/window/conversion.h"
#include "support/window/editor_test.h"

namespace {

using testing::HasSubstr;

constexpr OpenRequest kVisual{.mode = DocMode::HtmlVisual};

// Counts exact matches, so the blended pixels at the edges of smoothed letters are left out. The
// tests therefore ask for a minimum of pixels or for none.
int CountPixels(const QImage& image, ColorRef color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == ToQColor(color);
    }
    return count;
}

class VisualEditor : public EditorTest {
protected:
    Document& OpenBody(const std::string& body, const std::string& name = "a.html") {
        return Open(name, "<BODY>\r\n" + body, kVisual);
    }
    // Looks up the active view at each call, so after a switch it gives another window; a test
    // that needs the earlier one has to keep a reference. The cast throws if the active view is of
    // another kind.
    static CHtwEV& Window() {
        return dynamic_cast<CHtwView&>(*MainFrame().GetActiveView()).EditWindow();
    }
    static QImage Picture() { return Window().viewport()->grab().toImage(); }
    static std::string Body() {
        const std::string html = Window().Doc().Model().ToHtml();
        // The first CRLF of the saved page is the one behind the BODY tag, as the head is written
        // on one line.
        const std::size_t start = html.find("\r\n") + 2;
        return html.substr(start, html.rfind("</BODY>") - start);
    }
    static void SelectAllText() {
        Press(Qt::Key_Home, Qt::ControlModifier);
        Press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

TEST_F(VisualEditor, TypesAndSavesInTheFormatOfTheFile) {
    const auto euc = [](const std::string& text) { return Iconv(text, "UTF-8", "EUC-JP"); };
    Document& document = Open("a.html", euc("<BODY>\n<B>日本語のページ</B>\n"), kVisual);
    EXPECT_FALSE(document.IsModified());
    Press(Qt::Key_Right);
    // Enter gives a <BR>, while Shift+Enter below gives a bare line break. The é has no place in
    // Shift_JIS and is refused with the one beep expected.
    Type("曜x\n\té");
    Press(Qt::Key_Return, Qt::ShiftModifier);
    Type("あ");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::Line), "00003");
    // Columns count bytes from 1: behind one double-byte character the caret is in column 3.
    EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::Column), "003");
    EXPECT_FALSE(QueryCommand(Cmd::Print).enabled);

    ChooseFromMenu(Cmd::FileSave);
    EXPECT_FALSE(document.IsModified());
    // Both the code and the line ends of the file survive: the page comes back in EUC-JP with LF,
    // though it is held in Shift_JIS with CRLF.
    EXPECT_EQ(Home().Read("a.html"),
              euc("<HTML><HEAD><TITLE></TITLE></HEAD><BODY>\n<B>日曜x<BR>\t\nあ本語のページ</B>\n</"
                  "BODY></HTML>"));
}

TEST_F(VisualEditor, TheClauseBeingConvertedStandsOutWithItsCandidatesBesideIt) {
    OpenBody("<B>x</B>\r\n");
    ExpectConvertedClausesShown(*Window().viewport());
}

TEST_F(VisualEditor, TheClauseBeingConvertedIsScrolledIntoSight) {
    // A narrow window brings the text to its right edge after few letters.
    MainFrame().resize(500, 600);
    OpenBody("\r\n");
    QWidget& viewport = *Window().viewport();
    // Stops within 80 pixels of the edge, which leaves room for the first clause but not for the
    // second.
    while (Window().CaretPoint().x() - Window().ScrollPosition().x() < viewport.width() - 80)
        Type("x");
    const int scrolled = Window().ScrollPosition().x();
    const QString text = "一二三四五六七八";
    const int clauseWidth = SendClause(viewport, text, 0, 3).selected.width();
    EXPECT_EQ(Window().ScrollPosition().x(), scrolled);

    const ShownClause shown = SendClause(viewport, text, 4, 3);
    EXPECT_GT(Window().ScrollPosition().x(), scrolled);
    // Both clauses have three characters of equal width, so a narrower one would have been cut off
    // at the edge.
    EXPECT_NEAR(shown.selected.width(), clauseWidth, 3);
    EXPECT_LT(shown.selected.right(), viewport.width());
    EXPECT_NEAR(shown.cursor.left(), shown.selected.left(), shown.cursor.width() + 1);
    EXPECT_TRUE(viewport.rect().contains(shown.cursor));
}

TEST_F(VisualEditor, APageThatLostSomethingIsFirstSavedUnderAName) {
    // The text before the body, and a title too long to keep.
    const std::string sources[] = {"no body",
                                   Sjis("<TITLE>" + Repeat("表", 41) + "</TITLE><BODY>")};
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        // The position in the array names the files, which works because the loop takes a
        // reference to the element and not a copy.
        const std::string name = std::to_string(&source - sources);
        Open(name + ".html", source, kVisual);
        Type("x");
        // One file dialog is announced for two saves: the first asks for a name, and the second
        // has to go to that new file without asking.
        ExpectFileDialog(name + "b");
        ChooseFromMenu(Cmd::FileSave);
        Type("y");
        ChooseFromMenu(Cmd::FileSave);
        // The file the page came from keeps what the page could not hold.
        EXPECT_EQ(Home().Read(name + ".html"), source);
        EXPECT_THAT(Home().Read(name + "b.html"), HasSubstr("xy"));
    }
}

TEST_F(VisualEditor, AFailedSaveLeavesTheFileAndTheModifiedMark) {
    Document& document = OpenBody("old");
    Type("x");
    ExpectMessage(Tr(Str::FailedToSave));
    ExpectMessage(Tr(Str::FailedToCreateHtml));
    {
        // The limit ends with the braces, so the checks that follow run without it. The page
        // written is longer than 20 bytes through its head alone.
        const FileSizeLimit limit(20);
        ChooseFromMenu(Cmd::FileSave);
    }
    // The old content has to be there in full, not cut at the limit.
    EXPECT_EQ(Home().Read("a.html"), "<BODY>\r\nold");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(VisualEditor, ASaveInACodeThatLacksACharacterNamesIt) {
    // FA 40 is a character of Shift_JIS that the EUC chosen below lacks. In the body it can be
    // given a line, here the second because of the <BR>; a title has no line, so the message names
    // the place in words.
    const std::pair<std::string, QString> pages[] = {
        {"<BODY>\r\na<BR>b\xFA\x40",
         "2 行目の「ⅰ」(FA 40) をはじめ、EUC "
         "で表せない文字が含まれています。保存しませんでした。"},
        {"<TITLE>\xFA\x40</TITLE><BODY>\r\nab",
         "ページのタイトルかリンクに、「ⅰ」(FA 40) をはじめ、EUC で表せない文字が含まれています。"
         "保存しませんでした。"},
    };
    for (const auto& [page, message] : pages) {
        Open("a.html", page, kVisual);
        ExpectFileDialog("b.html", [](QDialog& dialog) { Fill(dialog, "文字コード(C):", "EUC"); });
        ExpectMessage(message);
        ExpectMessage(Tr(Str::FailedToCreateHtml));
        ChooseFromMenu(Cmd::FileSaveAs);
        EXPECT_FALSE(std::filesystem::exists(Home().Path("b.html")));
        // The page is closed so that the next round opens a.html from the file again.
        ChooseFromMenu(Cmd::FileClose);
    }
}

// Someone renamed its folder away and put a link to another in its place.
TEST_F(VisualEditor, APageIsSavedIntoNoFolderButItsOwn) {
    Home().Write("other/a.html", "theirs");
    Document& document = OpenBody("old", "work/a.html");
    // The other folder holds a file of the same name, so a save that just followed the path would
    // find it and write over it.
    ReplaceFolderBeforeSave("work", "work.moved", "other", "a.html");
    Type("x");
    ChooseFromMenu(Cmd::FileSave);
    EXPECT_EQ(Home().Read("other/a.html"), "theirs");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(VisualEditor, APageIsNeverSavedLongerThanItCanOpenAgain) {
    // With its head and the end tags, the page written is 56 bytes longer than its text.
    const std::string body(9'700, 'a');
    // 8 bytes of tag and break and 9,700 letters can be opened, but written out they make 9,756,
    // and the "x" makes it 9,757.
    Document& document = OpenBody(body);
    Type("x");
    ExpectMessage(Tr(Str::OverMaxVisualCharacters));
    ExpectMessage(Tr(Str::FailedToCreateHtml));
    ChooseFromMenu(Cmd::FileSave);
    EXPECT_EQ(Home().Read("a.html"), "<BODY>\r\n" + body);
    EXPECT_TRUE(document.IsModified());

    // 9,757 - 13 = 9,744, exactly the limit, and a file of that size has to open again.
    for (int i = 0; i < 13; ++i) Press(Qt::Key_Delete);
    ChooseFromMenu(Cmd::FileSave);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(Home().Read("a.html").size(), kMaxHtmlFileSize);
    EXPECT_FALSE(LoadHtmlFile(Home().Path("a.html"), TextCode::Auto).error);
}

TEST_F(VisualEditor, SaveAsShowsThePagesWithoutChangingTheRememberedFilter) {
    OpenBody("x");
    const auto filter = [](const QDialog& dialog) {
        return dialog.findChild<QComboBox*>("fileTypeCombo")->currentText();
    };
    ExpectDialog([&](QDialog& dialog) { EXPECT_TRUE(filter(dialog).contains("*.html")); });
    ChooseFromMenu(Cmd::FileSaveAs);
    ExpectFileDialog("b.html");
    ChooseFromMenu(Cmd::FileSaveAs);
    // Showing the HTML filter is a matter of this dialog; the index remembered for other dialogs
    // stays where it was.
    EXPECT_EQ(g_cabinet.filterIndex, 0);
}

TEST_F(VisualEditor, DialogsModifyThePageOnlyWhenTheyChangeIt) {
    Document& document = OpenBody("ab");
    Press(Qt::Key_Right, Qt::ShiftModifier);
    const std::pair<Cmd, std::function<void(QDialog&)>> changes[] = {
        {Cmd::HtmlCharacter, [](QDialog& dialog) { Click(dialog, "太字(B)"); }},
        {Cmd::HtmlLink, [](QDialog& dialog) { Fill(dialog, "リンク先(T):", "a b.html"); }},
        {Cmd::VisualPage, [](QDialog& dialog) { Fill(dialog, "タイトル(T):", "題"); }},
    };
    for (const auto& [command, change] : changes) {
        // The round that changes comes first. In the second the dialog opens with the new values
        // already in it, and OK on them must not mark the page as modified.
        for (const bool changing : {true, false}) {
            document.SetModifiedFlag(false);
            ExpectDialog([&](QDialog& dialog) {
                if (changing) change(dialog);
                dialog.accept();
            });
            ChooseFromMenu(command);
            EXPECT_EQ(document.IsModified(), changing) << static_cast<int>(command);
        }
    }
    EXPECT_EQ(Body(), "<B><A HREF=\"a b.html\">a</A></B>b");
    EXPECT_EQ(Window().Doc().Model().Page().values.title, Sjis("題"));
}

// Closing the menu asks for its deletion, which the dialog's event loop would carry out.
TEST_F(VisualEditor, TheRightButtonMenuOutlivesTheDialogOfItsCommand) {
    OpenBody("ab");
    Press(Qt::Key_Right, Qt::ShiftModifier);
    // Cancel comes first. Had it kept the bold, the click in the second round would switch it off
    // again and the text checked at the end would be plain.
    for (const bool ok : {false, true}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {20, 20},
                                Window().viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(Window().viewport(), &click);
        // A QPointer turns null when its object is deleted, which shows whether the menu lives
        // while the dialog is open and is gone after it.
        const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ExpectDialog([&](QDialog& dialog) {
            EXPECT_NE(menu, nullptr);
            Click(dialog, "太字(B)");
            Click(dialog, ok ? "OK" : "キャンセル");
        });
        ClickMenuItem(*menu, "文字(C)...");
        EXPECT_EQ(menu, nullptr);
    }
    EXPECT_EQ(Body(), "<B>a</B>b");
}

// A Western font for the text windows changes nothing in the page's own fields.
TEST_F(VisualEditor, ItsFieldsAreShiftJisWhateverTheTextFont) {
    OpenBody(Sjis("日本の本"));
    // Stands for a text font that is not Japanese. The fields below still have to show and take
    // Japanese text.
    g_isShiftJisFont = false;
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(Field<QLineEdit>(dialog, "リンクする文字列(L):").text(), "日本");
        Fill(dialog, "リンク先(T):", "目次.html");
        dialog.accept();
    });
    ChooseFromMenu(Cmd::HtmlLink);
    ExpectDialog([](QDialog& dialog) {
        Fill(dialog, "タイトル(T):", "題");
        dialog.accept();
    });
    ChooseFromMenu(Cmd::VisualPage);
    EXPECT_EQ(Body(), Sjis("<A HREF=\"目次.html\">日本</A>の本"));
    EXPECT_EQ(Window().Doc().Model().Page().values.title, Sjis("題"));

    Press(Qt::Key_End);
    ChooseFromMenu(Cmd::Find);
    CSearchDialog& dialog = *MainFrame().findChild<CSearchDialog*>();
    Fill(dialog, "検索する文字列(N):", "本");
    Click(dialog, "上へ(U)");
    Click(dialog, "検索(F)");
    // The search goes up from the end, so it meets the last 本 first: three double-byte characters
    // lie before it, hence bytes 6 to 8.
    EXPECT_EQ(Window().Editor().Cursor().Selection(), (TextRange{6, 8}));
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(VisualEditor, PastesItsOwnCopiesFormattedAndOtherTextAsTyped) {
    OpenBody("<B><A HREF=one>a</A></B>");
    SelectAllText();
    Press(Qt::Key_C, Qt::ControlModifier);
    OpenBody("<I><A HREF=two>b", "b.html");
    // The two pages number their links separately, so the paste has to bring the address along and
    // not just the number.
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    Press(Qt::Key_End);
    // Text from elsewhere has no format of its own and takes that of the "b" before the caret,
    // italic and link; its LF becomes a <BR>.
    QApplication::clipboard()->setText("c\nd");
    Press(Qt::Key_V, Qt::ControlModifier);
    const std::string body = "<B><A HREF=\"one\">a</A></B><I><A HREF=\"two\">bc<BR>d</A></I>";
    EXPECT_EQ(Body(), body);

    SelectAllText();
    QApplication::clipboard()->setText(QString(32'770, 'x'));
    ExpectMessage(Tr(Str::OverMaxCharacters));
    ChooseFromMenu(Cmd::Paste);
    // The refused paste has left both the text and the selection alone, so this cuts the whole
    // page. One Undo has to bring back the formats and links too.
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "abc\nd");
    EXPECT_EQ(Body(), "");
    ChooseFromMenu(Cmd::Undo);
    EXPECT_EQ(Body(), body);
}

TEST_F(VisualEditor, AReadOnlyPageRefusesEdits) {
    OpenBody("a").SetReadOnly(true);
    SelectAllText();
    Type("x");
    Press(Qt::Key_Delete);
    for (const Cmd id : {Cmd::Cut, Cmd::HtmlCenter, Cmd::HtmlLink, Cmd::VisualPage})
        ChooseFromMenu(id);
    // One beep for each refusal: the letter, the Delete key and the four commands, none of which
    // may open a dialog.
    EXPECT_EQ(Beeps(), 6);
    EXPECT_EQ(Body(), "a");
}

TEST_F(VisualEditor, FindsAndReplacesThroughOneDialog) {
    OpenBody("a" + Repeat("<BR>", 200) + "A" + Repeat("<BR>", 200));
    Press(Qt::Key_Right, Qt::ShiftModifier);
    ChooseFromMenu(Cmd::Find);
    CHtwEV& window = Window();
    // No search text is filled in: it comes from the selected "a". The match is the "A", so case
    // is ignored, and as it lies far below, it is scrolled to the middle of the window.
    Click(*MainFrame().findChild<CSearchDialog*>(), "検索(F)");
    EXPECT_EQ(window.CaretPoint().y() - window.ScrollPosition().y(),
              window.viewport()->height() / 2);

    ChooseFromMenu(Cmd::Replace);
    const auto dialogs = MainFrame().findChildren<CSearchDialog*>();
    // Replace takes the place of the open Find dialog and does not add a second one.
    ASSERT_EQ(dialogs.size(), 1);
    Fill(*dialogs[0], "置換後の文字列(P):", "bb");
    Click(*dialogs[0], "すべて置換(A)");
    EXPECT_EQ(Beeps(), 0);
    // Nothing is left to find after the first round, which is what the beep tells.
    Click(*dialogs[0], "すべて置換(A)");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Body(), Repeat("bb" + Repeat("<BR>", 200), 2));
    EXPECT_EQ(QApplication::clipboard()->text(), "A");
}

TEST_F(VisualEditor, AnOverlongReplacementDeletesNothing) {
    OpenBody("a-a");
    Press(Qt::Key_Right, Qt::ShiftModifier);
    ChooseFromMenu(Cmd::Replace);
    CSearchDialog& dialog = *MainFrame().findChild<CSearchDialog*>();
    // The second field is the replacement. It takes 80 of the 81 letters typed, and both matches
    // are replaced by those.
    QTest::keyClicks(dialog.findChildren<QLineEdit*>().at(1), QString(81, 'b'));
    Click(dialog, "すべて置換(A)");
    EXPECT_EQ(Body(), Repeat("b", 80) + "-" + Repeat("b", 80));
}

TEST_F(VisualEditor, ADragBelowTheWindowGoesOnSelecting) {
    OpenBody(Repeat("line<BR>", 100));
    QWidget* viewport = Window().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, {1, 1});
    // The mouse moves once and then rests below the window, so the selection has to go on growing
    // without further events. A line is four letters and a two-byte break: 600 bytes are all 100
    // lines.
    QTest::mouseMove(viewport, {1, viewport->height() + 300});
    EXPECT_TRUE(
        QTest::qWaitFor([] { return Window().Editor().SelectedBytes().size() == 600; }, 60'000));
    QTest::mouseRelease(viewport, Qt::LeftButton);
}

TEST_F(VisualEditor, ASecondWindowFollowsEdits) {
    OpenBody("ab");
    Press(Qt::Key_End);
    // Taken before the second window opens, because Window() gives the new one afterwards.
    const CHtwEV& first = Window();
    ChooseFromMenu(Cmd::NewWindow);
    Type("あ\n");
    // Two bytes of "ab", two of the kana and two of the break: the caret of the first window moves
    // along with what is typed in the other.
    EXPECT_EQ(first.Editor().Cursor().Caret().pos, 6);
    EXPECT_EQ(first.CaretPoint().y(), Window().CaretPoint().y());
}

TEST_F(VisualEditor, DrawsLinksMarksAndTheSelectionDownToTheLastLine) {
    ExpectMessage(Tr(Str::OverMaxLines));
    Open("a.html",
         Sjis("<BODY BGCOLOR=yellow LINK=red>" + Repeat("<BR>", 498) +
              "<A HREF=x><FONT COLOR=lime>■<BR>"),
         kVisual);
    Window().verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    // The link's red wins over the lime of its FONT tag. The blue pixels are the mark of the line
    // break, which the setting below turns off.
    EXPECT_GT(CountPixels(Picture(), kRed), 50);
    EXPECT_GT(CountPixels(Picture(), kBlue), 0);

    ExpectDialog([](QDialog& dialog) {
        Click(dialog, "改行マークを表示する(D)");
        dialog.accept();
    });
    ChooseFromMenu(Cmd::VisualCommonSetting);
    EXPECT_EQ(CountPixels(Picture(), kBlue), 0);

    SelectAllText();
    // Selected text is drawn inverted, and cyan is the inverse of red.
    EXPECT_GT(CountPixels(Picture(), kCyan), 50);
}

TEST_F(VisualEditor, PrintsEveryPageOfAnIncompleteSheet) {
    CHtwDoc document(*g_htmlTemplate, TextCode::Auto,
                     {.pagesAcross = 2, .pagesDown = 2, .pageOrder = 2});
    HtwEditor editor(document.Model(), FreeCursor::Off);
    // Stops as soon as a sixth page has something to print, so that page holds a single line while
    // the fifth is full. The ASSERT keeps a refused insert from looping for ever.
    while (document.Model().Layout().PrintedPageCount() < 6) {
        ASSERT_FALSE(editor.InsertText(Sjis("■\r\n")).refused);
    }
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(100);
    HtwPrintJob job(document);
    // Six pages, four to a sheet, leave the second sheet half empty.
    EXPECT_EQ(job.Paginate(printer), 2);

    // A quarter of an A4 sheet at 100 dots to the inch, which is about 827 by 1,169.
    const QSize quarter(413, 585);
    QImage sheet(quarter * 2, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // Sheets count from 0, so this is the second. Order 2 goes down the columns: page five is at
    // the top left, page six below it, and the right column stays blank.
    job.PrintPage(painter, 1);
    const auto ink = [&](int column, int row) {
        return CountPixels(
            sheet.copy({QPoint(column * quarter.width(), row * quarter.height()), quarter}),
            kBlack);
    };
    EXPECT_GT(ink(0, 1), 0);
    EXPECT_GT(ink(0, 0), 10 * ink(0, 1));
    EXPECT_EQ(ink(1, 0) + ink(1, 1), 0);
}

}  // namespace
