/*
 * Edits a copy of the caller's values and shows each change at once. The Add methods create the
 * controls and connect them to handlers; a handler changes the copy and then calls ShowValues,
 * which brings the style boxes, the colour controls and the sample into line with it. The stored
 * callback writes the copy back through a reference, so the caller's object must still exist when
 * it runs.
 */
#include "htmltags/ui/character_dialog.h"

#include "base/command_ids.h"
#include "htmltags/model/html_mode.h"
#include "htmltags/ui/character_sample.h"
#include "htmltags/ui/tag_fields.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "res/strings_html_tags.h"

namespace {

// Not Qt's order, in which the first click on an empty box would make it indeterminate.
Tristate AfterClick(Tristate state) {
    if (state == Tristate::Off) return Tristate::On;
    return state == Tristate::On ? Tristate::Mixed : Tristate::Off;
}

Qt::CheckState ToCheckState(Tristate state) {
    if (state == Tristate::Off) return Qt::Unchecked;
    return state == Tristate::On ? Qt::Checked : Qt::PartiallyChecked;
}

QString DefaultColorText(ColorRef color) {
    return ColorValueText(color) + '(' + Tr(Str::Normal) + ')';
}

}  // namespace

CCharacterDlg::CCharacterDlg(CharacterValues& values)
    : Dialog(Tr("Character", "文字"), HelpContext(Cmd::HtmlCharacter)), edited_(values) {
    Form form = Fields();
    std::vector<Form> columns = form.Columns(2);
    AddSize(columns[0]);
    AddColor(columns[0]);

    Form style = columns[1].Group(Tr("Style", "スタイル"));
    AddStyle(style, Tr("&Bold", "太字(&B)"), edited_.bold);
    AddStyle(style, Tr("&Italic", "斜体(&I)"), edited_.italic);
    // Superscript and subscript each receive the other's state, since a click on one may have to
    // change the other.
    AddStyle(style, Tr("S&uperscript", "上付き(&U)"), edited_.superscript, &edited_.subscript);
    AddStyle(style, Tr("Subscrip&t", "下付き(&T)"), edited_.subscript, &edited_.superscript);

    Form sample = form.Group(Tr("Sample", "サンプル"));
    sample_ = new CharacterSample(sample.Container());
    sample.Add({}, sample_);

    form.Store([this, &values] { values = edited_; });
    // This has to come last, since it uses the controls whose pointers are null until the steps
    // above have set them.
    ShowValues();
}

// Unlike other lists this one may stay without a selection: the sizes are mixed then.
void CCharacterDlg::AddSize(Form& form) {
    auto* sizes = new QComboBox(form.Container());
    sizes->setFont(CreateTableFont(g_htmlMode.DialogFace(), g_htmlMode.dlgFontPoint));
    FillComboNumbers(sizes, 1, kLargestHtmlSize);
    // The list starts at size 1, so size n stands at index n - 1. The default size is shown by
    // name in place of its number.
    sizes->setItemText(kDefaultHtmlSize - 1, Tr(Str::Normal));
    sizes->setCurrentIndex(-1);
    form.Add(Tr("&Size:", "サイズ(&S):"), sizes);

    const auto choose = [this](int index) { edited_.points = HtmlSizeToPoints(index + 1); };
    if (edited_.points != kMixedValue) {
        sizes->setCurrentIndex(PointsToHtmlSize(edited_.points) - 1);
        // The points are set again from the listed size, so that the copy agrees with what the
        // list shows even if the user does not touch it.
        choose(sizes->currentIndex());
    }
    // Connected only after the first selection is made. Otherwise that selection would run
    // ShowValues while the colour controls and the sample do not exist yet.
    connect(sizes, &QComboBox::currentIndexChanged, this, [this, choose](int index) {
        choose(index);
        ShowValues();
    });
}

void CCharacterDlg::AddColor(Form& form) {
    colorButton_ = new ColorButton(edited_.color, form.Container());
    form.Add(Tr("&Color", "色(&C)"), colorButton_);
    connect(colorButton_, &ColorButton::ColorChosen, this, [this](ColorRef color) {
        edited_.color = color;
        edited_.colorState = ColorState::Chosen;
        ShowValues();
    });
    form.ButtonBeside(colorButton_, Tr("&Reset", "リセット(&R)"), [this] {
        // The default colour is copied too, because ShowValues and the sample read `color` in the
        // default state as well.
        edited_.color = edited_.defaultColor;
        edited_.colorState = ColorState::Default;
        ShowValues();
    });

    colorValue_ = new QLineEdit(form.Container());
    MakeDisplayOnly(colorValue_);
    form.Add(Tr("Value", "値"), colorValue_);
}

void CCharacterDlg::AddStyle(Form& form, const QString& label, Tristate& state,
                             Tristate* excluded) {
    auto* box = new QCheckBox(label, form.Container());
    box->setTristate();
    form.Add({}, box);
    // Both this pointer and the reference captured below lead into edited_, which must therefore
    // stay in place as long as the boxes can be used.
    styles_.emplace_back(box, &state);
    // Qt emits `clicked` for the user's clicks but not for setCheckState, so ShowValues can set
    // the boxes without coming back here.
    connect(box, &QCheckBox::clicked, this, [this, &state, excluded] {
        // The next state is worked out from the stored one. What Qt has made of the box is
        // overwritten by ShowValues.
        state = AfterClick(state);
        if (excluded != nullptr) *excluded = OtherScriptAfterClick(state, *excluded);
        ShowValues();
    });
}

void CCharacterDlg::ShowValues() {
    for (const auto& [box, state] : styles_) box->setCheckState(ToCheckState(*state));
    const ColorState state = edited_.colorState;
    // Mixed text has no single colour, so the button turns white and the value field is emptied.
    colorButton_->SetColor(state == ColorState::Mixed ? kWhite : edited_.color);
    if (state == ColorState::Mixed) {
        colorValue_->clear();
    } else {
        colorValue_->setText(state == ColorState::Default ? DefaultColorText(edited_.color)
                                                          : ColorValueText(edited_.color));
    }
    sample_->Show(edited_);
}
