/*
 * Drives dialogs made of Dialog, Form and PropertySheet as a user would, and checks what reaches
 * the variables that their fields were given. The script in an ExpectDialog handler runs while
 * Run() is showing the dialog, so checks inside it see the variables before OK is accepted and
 * checks after Run() see the stored result. Beeps() counts from its previous call, so each reading
 * covers only the steps since then.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QListWidget>
#include <QProxyStyle>
#include <numeric>

#include "platform/color_button.h"
#include "platform/font_dialog.h"
#include "support/window/editor_test.h"

namespace {

using Dialogs = EditorTest;

TEST_F(Dialogs, ARefusedFieldKeepsTheFocusAndNothingIsStored) {
    std::string text = "old";
    int number = 5, tenths = 0, choice = -1, plain = 3;
    Dialog dialog("Fields");
    dialog.Fields().Text("Text", text, 10);
    CNumEdit* numberField = dialog.Fields().Number("Number", number, {1, 9});
    dialog.Fields().Number("Plain", plain, kAnyValue);
    dialog.Fields().Millimetres("Length", tenths, {0, 100});
    QComboBox* choiceField = dialog.Fields().Choice("Choice", {"a", "b"}, choice);

    ExpectDialog([&](QDialog&) {
        Fill(dialog, "Text", "new");
        // Each row holds the entries for Number, Plain and Length, then the message. A value too
        // large for an int still gets the range message in Number, but Plain has no range to name,
        // so -2147483649, one below the lowest int, gets the general one.
        const std::tuple<const char*, const char*, const char*, const char*> refusals[] = {
            {"", "3", "0", "Please enter an integer."},
            {"99999999999", "3", "0", "Please enter an integer between 1 and 9."},
            {"9", "3", "10.01", "Please enter a number between 0 and 10."},
            {"10", "3", "0.35", "Please enter an integer between 1 and 9."},
            {"9", "-2147483649", "0.35", "Please enter an integer."},
            {"9", "", "0.35", "Please enter an integer."},
        };
        for (const auto& [entered, plainText, length, message] : refusals) {
            Fill(dialog, "Number", entered);
            Fill(dialog, "Plain", plainText);
            Fill(dialog, "Length", length);
            // The message opens during the click on OK, so it has to be expected beforehand.
            ExpectMessage(message);
            Click(dialog, "OK");
        }
        EXPECT_EQ(&FindWidget(dialog, "Plain"), dialog.focusWidget());
        // The lowest int itself is valid, and it is found again among the stored values at the
        // end.
        Fill(dialog, "Plain", "-2147483648");
        Fill(dialog, "Number", "10");
        ExpectMessage("Please enter an integer between 1 and 9.");
        Click(dialog, "OK");
        EXPECT_EQ(dialog.focusWidget(), numberField);
        Fill(dialog, "Number", "9");
        Click(dialog, "OK");
        EXPECT_EQ(Beeps(), 1);
        // Number, Plain and Length are now valid, so OK stops at the combo box, where nothing is
        // chosen yet. That gives a beep instead of a message.
        EXPECT_EQ(dialog.focusWidget(), choiceField);
        // Text has held a valid "new" since the start, yet nothing is stored while any other field
        // is refused.
        EXPECT_EQ(std::tie(text, number), std::tuple("old", 5));
        Fill(dialog, "Choice", "b");
        Click(dialog, "OK");
    });
    EXPECT_TRUE(dialog.Run());
    // Length is kept in tenths of a millimetre and further digits are cut off: 0.35 gives 3, not
    // 4.
    EXPECT_EQ(std::tie(text, number, tenths, choice, plain),
              std::tuple("new", 9, 3, 1, std::numeric_limits<int>::min()));
}

TEST_F(Dialogs, UntouchedFieldsKeepTheirValues) {
    g_isShiftJisFont = true;
    // A lone lead byte and bytes that are no valid text cannot survive a plain conversion to
    // Unicode and back, so untouched fields must give back the bytes they were given.
    std::string text = "a\x81", path = "/\xFF\xFE", entry;
    // Neither value is one its field could produce: a check box would give 0 or 1, and 99 lies
    // outside 1 to 9. The disabled field must not be refused for it either.
    int flag = 7, disabled = 99;
    std::vector<int> lengths(501);
    std::iota(lengths.begin(), lengths.end(), 0);
    const std::vector<int> before = lengths;

    Dialog dialog("Fields");
    Form form = dialog.Fields();
    form.Text("Text", text, 10);
    form.Text("Path", path, 10, FieldBytes::Path);
    // Here the variable does change, from empty to the chosen entry, whose broken last byte must
    // also come through whole.
    form.History("Entry", entry, {"b\x81"}, 10)->setCurrentIndex(0);
    form.Check("Flag", flag);
    EnableField(form.Number("Off", disabled, {1, 9}), false);
    // Every tenth from 0.0 to 50.0 goes to text and back, so a rounding error at any single value
    // would show.
    for (int& length : lengths) form.Millimetres("Length", length, {0, 500});
    ASSERT_TRUE(dialog.StoreFields());
    EXPECT_EQ(std::tie(text, path, entry, flag, disabled),
              std::tuple("a\x81", "/\xFF\xFE", "b\x81", 7, 99));
    EXPECT_EQ(lengths, before);
}

TEST_F(Dialogs, TextKeepsToItsBytesAndItsCodePage) {
    g_isShiftJisFont = true;
    std::string text;
    Dialog dialog("Fields");
    QLineEdit* field = dialog.Fields().Text("Text", text, 6);
    ExpectDialog([&](QDialog&) {
        // Shift-JIS has no "é", so typing it is refused with a beep.
        Type("aé");
        EXPECT_EQ(field->text(), "a");
        EXPECT_EQ(Beeps(), 1);
        Press(Qt::Key_Home);
        // insert() bypasses the keyboard, and here "é" becomes "?" instead. The limit is 6 bytes:
        // "?" takes 1, "日本" 4 and the "a" already there 1, so "語" no longer fits.
        field->insert("é日本語");
        // The field is full, so "x" adds nothing; the line break then accepts the dialog.
        Type("x\n");
    });
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(text, Sjis("?日本a"));
}

TEST_F(Dialogs, NumbersRefuseOtherCharactersAndStepsOutOfRange) {
    int number = 32766, tenths = 3;
    Dialog dialog("Fields");
    CNumEdit* whole = dialog.Fields().Number("Number", number, {0, 99999});
    CNumEdit* length = dialog.Fields().Millimetres("Length", tenths, {0, 100});
    ExpectDialog([&](QDialog&) {
        // A whole number takes neither the point nor the letter, which makes two beeps.
        Type(".x");
        EXPECT_EQ(Beeps(), 2);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down})
            Press(key);
        EXPECT_EQ(Beeps(), 2);
        // Stepping up from 32766 ends at 32767, although the field's own range goes on to 99999.
        EXPECT_EQ(whole->text(), "32767");
        EXPECT_EQ(length->text(), "0.0");
    });
    dialog.Run();
}

TEST_F(Dialogs, AMinusIsTypedOnlyWhereNegativesAreAllowedAndAPastedOneIsRefusedOnOk) {
    int number = 5, tenths = 5, offset = 0;
    Dialog dialog("Fields");
    CNumEdit* whole = dialog.Fields().Number("Number", number, {1, 9});
    CNumEdit* length = dialog.Fields().Millimetres("Length", tenths, {0, 100});
    CNumEdit* signed_ = dialog.Fields().Number("Offset", offset, {-9, 9});
    ExpectDialog([&](QDialog&) {
        const std::tuple<CNumEdit*, const char*> refusals[] = {
            {whole, "Please enter an integer between 1 and 9."},
            {length, "Please enter a number between 0 and 10."},
        };
        QApplication::clipboard()->setText("-3");
        for (const auto& [field, message] : refusals) {
            field->setFocus();
            field->selectAll();
            // Typing drops the minus with a beep but keeps the digit, so "3" remains.
            Type("-3");
            EXPECT_EQ(Beeps(), 1);
            EXPECT_EQ(field->text(), "3");
            field->selectAll();
            // Pasting lets the minus in, so a negative number has to be caught when OK checks the
            // range.
            Press(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(field->text(), "-3");
            ExpectMessage(message);
            Click(dialog, "OK");
            EXPECT_EQ(dialog.focusWidget(), field);
            // Makes this field valid again, otherwise the next round's OK would stop here and not
            // at the field under test.
            Fill(dialog, field == whole ? "Number" : "Length", "1");
        }
        signed_->setFocus();
        signed_->selectAll();
        Type("-7");
        EXPECT_EQ(Beeps(), 0);
        Click(dialog, "OK");
    });
    EXPECT_TRUE(dialog.Run());
    // The "1" entered for Length is a whole millimetre, hence 10 tenths.
    EXPECT_EQ(std::tie(number, tenths, offset), std::tuple(1, 10, -7));
}

// Scroll bars of a given width, which sets the size of a colour button's arrow.
class ScrollBarWidth : public QProxyStyle {
public:
    explicit ScrollBarWidth(int width) : width_(width) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_ScrollBarExtent ? width_
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int width_;
};

TEST_F(Dialogs, AColorButtonShowsItsArrowWhereItIsWideEnough) {
    // Must outlive the buttons below, because setStyle() does not take ownership of the style.
    ScrollBarWidth style(16);
    const QPalette palette = QApplication::palette();
    const QColor red = ToQColor(kRed), text = palette.color(QPalette::ButtonText);
    // Inside the 4-pixel margin: the swatch, then the 16 pixels of the arrow, ending 2 pixels
    // before the margin, with its shadow and light lines and its triangle (44,9) (47,13) (51,9).
    const std::tuple<int, QPoint, QColor> pixels[] = {
        {60, {5, 10}, red},
        {60, {37, 10}, text},
        {60, {38, 10}, palette.color(QPalette::Dark)},
        {60, {39, 10}, palette.color(QPalette::Light)},
        {60, {47, 10}, text},
        {60, {47, 13}, text},
        {60, {50, 9}, text},
        {20, {14, 10}, red},
        {20, {15, 10}, text},
    };
    // At width 60 the arrow's 16 pixels end at 54, 2 before the margin at 56, so they start at 38
    // and the swatch's edge is at 37. At width 20 there is no room for an arrow, and the swatch
    // runs up to its edge at 15, just inside the margin.
    for (const auto& [width, pixel, color] : pixels) {
        ColorButton button(kRed);
        button.setStyle(&style);
        button.resize(width, 22);
        EXPECT_EQ(button.grab().toImage().pixel(pixel), color.rgb())
            << width << " at " << pixel.x();
    }
}

TEST_F(Dialogs, TabGoesThroughTheFieldsAndThenTheButtons) {
    std::string first, second;
    Dialog dialog("Fields");
    QLineEdit* firstField = dialog.Fields().Group("Group").Text("First", first, 40);
    QLineEdit* secondField = dialog.Fields().Text("Second", second, 40);
    // Made last, yet it must come second in the tab order, right after the field it stands beside.
    QPushButton* browse = dialog.Fields().ButtonBeside(firstField, "Browse", [] {});
    ExpectDialog([&](QDialog&) {
        for (QWidget* expected :
             std::initializer_list<QWidget*>{firstField, browse, secondField, dialog.OkButton()}) {
            EXPECT_EQ(dialog.focusWidget(), expected);
            Press(Qt::Key_Tab);
        }
    });
    dialog.Run();
}

TEST_F(Dialogs, ASheetStaysOnARefusedPageAndRemembersItsLastPage) {
    int page = 1, number = 1;
    PropertySheet sheet("Sheet", page);
    sheet.AddPage<PropertyPage>("First", 1);
    sheet.AddPage<PropertyPage>("Second", 2).Fields().Number("Number", number, {1, 9});
    ExpectDialog([&](QDialog&) {
        Fill(sheet, "Number", "0");
        ExpectMessage("Please enter an integer between 1 and 9.");
        // Leaving the page checks its fields first. The 0 is refused, so the sheet stays on
        // "Second", where the next line can correct it.
        ShowPage(sheet, "First");
        Fill(sheet, "Number", "2");
        ShowPage(sheet, "First");
    });
    EXPECT_FALSE(sheet.Run());
    // Run() returned false, yet the 2 is kept, because turning the page had already stored it. The
    // last page shown, counted from 0, is remembered as well.
    EXPECT_EQ(std::tie(page, number), std::tuple(0, 2));
}

TEST_F(Dialogs, CtrlTabTurnsThePageAlsoFromAComboBox) {
    int page = 1, choice = 0;
    PropertySheet sheet("Sheet", page);
    for (const char* title : {"First", "Second"})
        sheet.AddPage<PropertyPage>(title, 1).Fields().Choice("Choice", {"a"}, choice);
    // The sheet opens on its second and last page, so one turn goes round to the first.
    ExpectDialog([](QDialog&) { Press(Qt::Key_Tab, Qt::ControlModifier); });
    sheet.Run();
    EXPECT_EQ(page, 0);
}

TEST_F(Dialogs, OnlyOkKeepsCustomColors) {
    // The cancelled round has to come first: it expects the slot to be still white, and the round
    // with OK fills it.
    for (const bool ok : {false, true}) {
        ExpectDialog([ok](QDialog& dialog) {
            QColorDialog::setCustomColor(15, QColor(1, 2, 3));
            if (ok) dialog.accept();
        });
        EXPECT_EQ(ChooseColorDlg(kNavy), ok ? std::optional(kNavy) : std::nullopt);
        // The stored colour has red in its lowest byte, so red 1, green 2, blue 3 reads 0x030201.
        EXPECT_EQ(g_customColors[15], ok ? 0x030201 : kWhite);
    }
}

TEST_F(Dialogs, TheFontDialogChangesOnlyWhatWasChosen) {
    const LogFont stored{
        .height = 10, .weight = 500, .pitchAndFamily = 0x31, .faceName = "Courier New"};
    ExpectDialog([](QDialog& dialog) { Click(dialog, "OK"); });
    // OK without a change must return every member as it was, including the weight of 500 and the
    // pitch value.
    EXPECT_EQ(ChooseFont(stored, FontPitch::FixedOnly), stored);

    ExpectDialog([](QDialog& dialog) {
        auto& faces = Field<QListWidget>(dialog, "Font:");
        // Liberation Sans is proportional, so a list limited to fixed pitch must leave it out.
        EXPECT_TRUE(faces.findItems("Liberation Sans", Qt::MatchExactly).isEmpty());
        faces.setCurrentItem(faces.findItems("IPAGothic", Qt::MatchExactly).value(0));
        Fill(dialog, "Script:", "Japanese");
        Fill(dialog, "Size:", "500");
        Click(dialog, "OK");
    });
    // Starts from the stored font, so weight and pitch are expected to survive the change of face,
    // script and size.
    LogFont expected = stored;
    // The 500 entered is above the largest size, so the result is brought down to that limit, with
    // one beep.
    expected.height = MaxFontPoints();
    expected.charSet = 128;
    expected.faceName = "IPAGothic";
    EXPECT_EQ(ChooseFont(stored, FontPitch::FixedOnly), expected);
    EXPECT_EQ(Beeps(), 1);
}

}  // namespace
