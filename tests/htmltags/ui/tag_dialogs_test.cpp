/*
 * Drives the tag dialogs by the labels of their fields and checks the markup they insert, the
 * values they remember and the input they refuse. A dialog blocks the call that opens it, so its
 * handler is set up beforehand; a color picker, a message or a nested dialog is announced inside
 * that handler, just before the click that raises it. Two helpers read what a dialog shows: one
 * gathers visible texts, the other counts the sample's pixels of one color. Some tests open a
 * dialog twice to see what the first run left behind.
 */
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>

#include "htmltags/ui/character_dialog.h"
#include "htmltags/ui/character_sample.h"
#include "tag_test.h"

namespace {

class TagDialogs : public TagTest {
protected:
    void ChooseColor(QAbstractButton& button, QColor color) {
        ExpectDialog([color](QDialog& dialog) {
            // The cast to a reference throws if the dialog that opened is not a color picker.
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(color);
            dialog.accept();
        });
        button.click();
    }
};

// The texts of the labels and of the fields in sight.
QStringList ShownTexts(const QDialog& dialog) {
    QStringList texts;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        // A widget without a text property adds an empty string, and widgets on a hidden page are
        // left out, so callers look for single entries and do not compare the list.
        if (widget->isVisible()) texts << widget->property("text").toString();
    }
    return texts;
}

int SamplePixels(const QDialog& dialog, QColor color) {
    int count = 0;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (dynamic_cast<CharacterSample*>(widget) == nullptr) continue;
        const QImage image = widget->grab().toImage();
        for (int i = 0; i < image.width() * image.height(); ++i) {
            // Walks the image row by row, with i % width as the column and i / width as the row.
            // Just exact matches count, so blended pixels at the edges of letters do not.
            count += image.pixelColor(i % image.width(), i / image.width()) == color;
        }
    }
    return count;
}

TEST_F(TagDialogs, PageColorsAreWrittenWhenAppliedAndTheSheetReopensOnItsLastPage) {
    OpenHtml("");
    ExpectDialog([](QDialog& sheet) {
        // OK is never clicked here. The title must be lost, while the page turned to is remembered
        // even so.
        Fill(sheet, "Title:", "dropped");
        ShowPage(sheet, "Color");
    });
    ChooseFromMenu(Cmd::HtmlPage);

    ExpectDialog([this](QDialog& sheet) {
        // Used without turning to a page, which works because the sheet reopens on "Color".
        ChooseColor(Field<QAbstractButton>(sheet, "Text:"), Qt::yellow);
        ChooseColor(Field<QAbstractButton>(sheet, "Read Link:"), QColor(1, 2, 3));
        EXPECT_THAT(ShownTexts(sheet), testing::Contains("#010203"));
        const auto applied = sheet.findChildren<QCheckBox*>();
        // Box 3 belongs to the read link's color and box 0 to the background's. The text color was
        // chosen too, but without its box it is missing from the tag.
        applied[3]->click();
        applied[0]->click();
        ExpectFileDialog(Home().Write("pictures/sky.gif", ""));
        Click(sheet, "Browse");
        Click(sheet, "OK");
    });
    ChooseFromMenu(Cmd::HtmlPage);
    // The picture is written as "sky.gif", without the folder it was picked from.
    EXPECT_THAT(Text(), testing::HasSubstr("<TITLE></TITLE>\r\n</HEAD>\r\n<BODY BACKGROUND="
                                           R"("sky.gif" BGCOLOR="#C0C0C0" VLINK="#010203">)"));
}

TEST_F(TagDialogs, TheCharacterSampleFollowsTheFieldsAndResetDropsTheColor) {
    OpenHtml("");
    ExpectDialog([this](QDialog& dialog) {
        EXPECT_THAT(ShownTexts(dialog), testing::Contains("#000000(Normal)"));
        auto& color = Field<QAbstractButton>(dialog, "Color");
        ChooseColor(color, Qt::red);
        const int small = SamplePixels(dialog, Qt::red);
        Fill(dialog, "Size:", "7");
        const int large = SamplePixels(dialog, Qt::red);
        Click(dialog, "Bold");
        EXPECT_GT(large, small);
        EXPECT_GT(SamplePixels(dialog, Qt::red), large);

        // Black chosen by hand differs from the normal black: it is written as a COLOR, even with
        // the size and the weight back to normal.
        ChooseColor(color, Qt::black);
        Enter(dialog, {{"Size:", "Normal"}, {"Bold"}, {"OK"}});
    });
    ChooseFromMenu(Cmd::HtmlCharacter);
    // The run with "Reset" inserts nothing, so the text holds the one tag from the first run.
    ExpectOk({{"Reset"}});
    ChooseFromMenu(Cmd::HtmlCharacter);
    EXPECT_EQ(Text(), R"(<FONT COLOR="#000000"></FONT>)");
}

TEST_F(TagDialogs, MixedCharacterValuesStayMixedUnlessTheyAreTouched) {
    using enum Tristate;
    CharacterValues values{kMixedValue, Mixed, Mixed, Mixed, Mixed, kRed, ColorState::Mixed};
    // One click takes a mixed box to Off. Clicking "Subscript" takes "Superscript" to Off along
    // with it, while the bold box, the size and the color are not touched and stay mixed.
    ExpectOk({{"Italic"}, {"Subscript"}});
    ASSERT_TRUE(CCharacterDlg(values).Run());
    EXPECT_EQ(values.points, kMixedValue);
    EXPECT_EQ(values.colorState, ColorState::Mixed);
    EXPECT_THAT((std::array{values.bold, values.italic, values.superscript, values.subscript}),
                testing::ElementsAre(Mixed, Off, Off, Off));

    // Both boxes start at Off now. Two clicks on "Superscript" bring "Subscript" back to Mixed.
    ExpectOk({{"Superscript"}, {"Superscript"}});
    ASSERT_TRUE(CCharacterDlg(values).Run());
    EXPECT_EQ(values.subscript, Mixed);
}

TEST_F(TagDialogs, LinkShowsASelectionOfUpTo255Bytes) {
    OpenHtml(std::string(256, 'a'));
    for (const int length : {255, 256}) {
        Window().SelectRange(0, length);
        ExpectDialog([length](QDialog& dialog) {
            // 255 % 256 is 255 and 256 % 256 is 0: a selection one byte too long leaves the field
            // empty instead of being cut short.
            EXPECT_EQ(Field<QLineEdit>(dialog, "Linked Text:").text().size(), length % 256);
            EXPECT_EQ(dialog.focusWidget(), &FindWidget(dialog, "Link Target:"));
        });
        ChooseFromMenu(Cmd::HtmlLink);
    }
}

TEST_F(TagDialogs, RefusedNumbersKeepTheDialogOpen) {
    OpenHtml("");
    ExpectDialog([this](QDialog& dialog) {
        ExpectMessage("Please enter a positive integer.");
        // An empty field and a number out of range bring different messages. The next entry goes
        // into the same dialog, which a refusal must not close.
        Enter(dialog, {{"Column Count:", ""}, {"OK"}});
        ExpectMessage("Please enter an integer between 0 and 1024.");
        Enter(dialog, {{"Column Count:", "1025"}, {"OK"}});
        Enter(dialog, {{"Column Count:", "1024"}, {"OK"}});
    });
    ChooseFromMenu(Cmd::HtmlTextArea);
    EXPECT_EQ(Text(), R"(<TEXTAREA NAME="" COLS=1024></TEXTAREA>)");
}

TEST_F(TagDialogs, TheImagesSpacesAreRefusedAsPlainIntegers) {
    OpenHtml("");
    ExpectDialog([this](QDialog& dialog) {
        for (const char* label : {"Horizontal:", "Vertical:"}) {
            ExpectMessage("Please enter an integer.");
            // One more than the largest 32-bit signed integer; the smallest one, entered below, is
            // taken.
            Enter(dialog, {{label, "2147483648"}, {"OK"}});
            EXPECT_EQ(dialog.focusWidget(), &FindWidget(dialog, label));
            // Corrected without OK. On the second pass "Horizontal:" is then valid, and the
            // message can come just from "Vertical:".
            Enter(dialog, {{label, "-2147483648"}});
        }
        Enter(dialog, {{"OK"}});
    });
    ChooseFromMenu(Cmd::HtmlImage);
    EXPECT_EQ(Text(), R"(<IMG SRC="" HSPACE=-2147483648 VSPACE=-2147483648>)");
}

TEST_F(TagDialogs, AMinusBeepsWhereNegativesAreRefusedAndAPastedOneGetsTheFieldsMessage) {
    OpenHtml("");
    QApplication::clipboard()->setText("-5");
    // An empty message marks the field that takes negative numbers.
    const std::tuple<Cmd, const char*, const char*> cases[] = {
        {Cmd::HtmlFormText, "Length:", "Please enter a positive integer."},
        {Cmd::HtmlImage, "Horizontal:", ""},
        {Cmd::HtmlImage, "Width:", "Please enter an integer between 0 and 10240."},
    };
    for (const auto& [command, label, message] : cases) {
        ExpectDialog([this, label, message](QDialog& dialog) {
            // The width can be entered only after its box is ticked.
            if (QString(label) == "Width:") Click(dialog, "Specify Width");
            QWidget& field = FindWidget(dialog, label);
            field.setFocus();
            // Selected so that what is typed or pasted replaces the old content.
            Field<CNumEdit>(dialog, label).selectAll();
            if (*message != '\0') {
                Type("-");
                EXPECT_EQ(Beeps(), 1);
                // Pasting gets past the check on keys, so the minus is caught when OK is clicked,
                // and the focus returns to the field.
                Press(Qt::Key_V, Qt::ControlModifier);
                ExpectMessage(message);
                Click(dialog, "OK");
                EXPECT_EQ(dialog.focusWidget(), &field);
            } else {
                Type("-5");
                EXPECT_EQ(Beeps(), 0);
                Click(dialog, "OK");
            }
        });
        ChooseFromMenu(command);
    }
    EXPECT_EQ(Text(), R"(<IMG SRC="" HSPACE=-5>)");
}

TEST_F(TagDialogs, TheWizardTakesCellTextsAndPositionsFromBothDataPages) {
    OpenHtml("");
    ExpectDialog([this](QDialog& sheet) {
        Enter(sheet, {{"Row Count:", "2"}, {"Column Count:", "5"}});
        ShowPage(sheet, "Data 1");
        // A tab goes to the next cell and a newline stays inside the cell. This page holds the
        // first four columns, so the third tab after "é" skips the fifth and lands in row 2,
        // column 1.
        Type("a\nb\té\t\t\tc");
        ShowPage(sheet, "Data 2");
        ExpectDialog([this](QDialog& position) {
            // Column 4 belongs to the first data page, so OK just beeps and the dialog stays open
            // for the correction to column 5.
            Enter(position, {{"Row Number:", "2"}, {"Column Number:", "4"}, {"OK"}});
            EXPECT_EQ(Beeps(), 1);
            Enter(position, {{"Column Number:", "5"},
                             {"Horizontal Align:", "Right"},
                             {"Vertical Align:", "Bottom"},
                             {"OK"}});
        });
        Click(sheet, "Position...");
        EXPECT_THAT(ShownTexts(sheet), testing::IsSupersetOf({"Right", "Bottom"}));
        // The tab leaves the aligned cell, and the positions shown change to those of the next
        // one.
        Type("d\t");
        EXPECT_THAT(ShownTexts(sheet), testing::Not(testing::Contains("Right")));
        Click(sheet, "OK");
    });
    ChooseFromMenu(Cmd::HtmlTableWizard);
    const std::string table =
        "\r\n<TABLE BORDER>\r\n"
        "<TR>\r\n<TD>a\r\nb</TD><TD>\xE9</TD><TD></TD><TD></TD><TD></TD>\r\n"
        "<TR>\r\n<TD>c</TD><TD></TD><TD></TD><TD></TD>"
        "<TD ALIGN=\"right\" VALIGN=\"bottom\">d</TD>\r\n</TABLE>\r\n";
    EXPECT_EQ(Text(), table);

    ExpectDialog([](QDialog& sheet) {
        ShowPage(sheet, "Data 1");
        Click(sheet, "OK");
    });
    ChooseFromMenu(Cmd::HtmlTableWizard);
    // The second run gives the same table, so counts, cell texts and positions were all
    // remembered.
    EXPECT_EQ(Text(), table + table);
}

}  // namespace
