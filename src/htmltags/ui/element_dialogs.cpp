/*
 * Builds the dialogs for images, anchors, headlines and form fields. The constructors pass the
 * caller's variables to a Form, which creates the controls for them. The form fields share one
 * class: CFormFieldDlg uses its FormField to pick a row of kFormDialogs, and that row supplies the
 * caption, the help command and the function that adds the controls. A new kind of form field
 * therefore needs a row in the table, not another class.
 */
#include "htmltags/ui/element_dialogs.h"

#include "base/command_ids.h"
#include "htmltags/ui/tag_fields.h"
#include "platform/qt_text.h"
#include "res/strings_html_tags.h"

namespace {

constexpr int kMaxText = 1024;
constexpr int kMaxAnchorName = 80;
constexpr int kMaxCount = 1024;
// For the width and height of an image and for the maximum length of a text field; the other
// counts with a limit stop at kMaxCount.
constexpr int kMaxLargeCount = 10240;

// A width or a height, which can be entered only while its box is checked.
void AddDimension(Form& form, const QString& checkLabel, bool& specified, const QString& label,
                  int& dots) {
    QCheckBox* check = form.Check(checkLabel, specified);
    CNumEdit* field = form.Number(label, dots, {0, kMaxLargeCount});
    // `toggled` reports only changes, so the state at the start has to be applied here. Otherwise
    // a field whose box begins unchecked could be edited until the first click.
    EnableField(field, specified);
    // The field is the context of the connection, so Qt drops the connection when the field is
    // destroyed and the lambda is not called with a dangling pointer.
    QObject::connect(check, &QCheckBox::toggled, field,
                     [field](bool checked) { EnableField(field, checked); });
}

// The first control in the dialogs for text, radio buttons, checkboxes, selection boxes and text
// areas. Its access key F must stay free in all of them.
void AddFieldName(Form& form, std::string& name) {
    form.Text(Tr("&Field Name:", "フィールド名(&F):"), name, kMaxText);
}

// Shared by the submit and reset buttons, which have no other control.
void AddButtonName(Form& form, std::string& name) {
    form.Text(Tr("&Button Name:", "ボタン名(&B):"), name, kMaxText);
}

void AddInitialSelection(Form& form, bool& checked) {
    form.Check(Tr("&Initial selection", "最初から選択する(&I)"), checked);
}

// addFields is a plain function pointer, so the lambdas in the table cannot capture anything and
// reach the values only through their parameters. This is also what lets the table be a
// compile-time constant.
struct FormDialog {
    Cmd command;
    Phrase caption;
    void (*addFields)(Form& form, FormValues& values);
};

// By `FormField`.
constexpr FormDialog kFormDialogs[] = {
    {Cmd::HtmlFormArea,
     {"Form Area", "フォーム領域"},
     [](Form& form, FormValues& values) {
         form.Text(Tr("&Action:", "アクション(&A):"), values.action, kMaxText);
     }},
    {Cmd::HtmlFormText,
     {"Form Text", "フォームのテキスト"},
     [](Form& form, FormValues& values) {
         AddFieldName(form, values.textName);
         form.Text(Tr("&Initial Text:", "初期テキスト(&I):"), values.initialText, kMaxText);
         AddCount(form, Tr("&Length:", "長さ(&L):"), values.textLength, kMaxCount);
         AddCount(form, Tr("&Maximum Length:", "最大の長さ(&M):"), values.maxTextLength,
                  kMaxLargeCount);
     }},
    {Cmd::HtmlRadioButton,
     {"Form Radio Button", "フォームのラジオボタン"},
     [](Form& form, FormValues& values) {
         AddFieldName(form, values.radioName);
         form.Text(Tr("&Button ID:", "ボタン ID(&B):"), values.radioId, kMaxText);
         AddInitialSelection(form, values.radioChecked);
     }},
    {Cmd::HtmlCheckbox,
     {"Form Checkbox", "フォームのチェックボックス"},
     [](Form& form, FormValues& values) {
         AddFieldName(form, values.checkboxName);
         AddInitialSelection(form, values.checkboxChecked);
     }},
    {Cmd::HtmlSubmitButton,
     {"Form Submit Button", "フォームの送信ボタン"},
     [](Form& form, FormValues& values) { AddButtonName(form, values.submitName); }},
    {Cmd::HtmlResetButton,
     {"Form Reset Button", "フォームのリセットボタン"},
     [](Form& form, FormValues& values) { AddButtonName(form, values.resetName); }},
    {Cmd::HtmlSelectionBox,
     {"Form Selection Box", "フォームの選択ボックス"},
     [](Form& form, FormValues& values) { AddFieldName(form, values.selectionName); }},
    {Cmd::HtmlTextArea,
     {"Form Text Area", "フォームのテキストエリア"},
     [](Form& form, FormValues& values) {
         AddFieldName(form, values.textAreaName);
         AddCount(form, Tr("&Column Count:", "桁数(&C):"), values.textAreaColumns, kMaxCount);
         AddCount(form, Tr("&Line Count:", "行数(&L):"), values.textAreaLines, kMaxCount);
     }},
};

const FormDialog& DialogFor(FormField field) {
    // The number of the enumerator is the index of the row, without a range check. The rows must
    // stand in the order of FormField, and each value passed here needs one.
    return kFormDialogs[static_cast<int>(field)];
}

}  // namespace

CImageDlg::CImageDlg(ImageValues& image)
    : Dialog(Tr("Image", "イメージ"), HelpContext(Cmd::HtmlImage)) {
    Form form = Fields();
    QLineEdit* source = form.Text(Tr("&File Name:", "ファイル名(&F):"), image.source, kMaxText);
    AddBrowseButton(form, source, Str::BrowseTitle, Str::ImageFilter.phrase);
    form.Text(Tr("&Alt Text:", "代替テキスト(&A):"), image.altText, kMaxText);
    // The meaning of the stored position depends on the order of these entries, so a change here
    // has to be matched where the tag is written.
    form.Choice(Tr("&Text Position:", "テキストの位置(&T):"),
                {Tr(Str::Normal), Tr("Top", "上"), Tr("Center", "中央"), Tr("Bottom", "下"),
                 Tr("Left", "左"), Tr("Right", "右")},
                image.textPosition);

    std::vector<Form> columns = form.Columns(2);
    Form size = columns[0].Group(Tr("&Size(Dot)", "サイズ(ドット)"));
    AddDimension(size, Tr("&Specify Width", "幅を指定する(&S)"), image.hasWidth,
                 Tr("&Width:", "幅(&W):"), image.width);
    AddDimension(size, Tr("S&pecify Height", "高さを指定する(&P)"), image.hasHeight,
                 Tr("H&eight:", "高さ(&E):"), image.height);
    Form space = columns[1].Group(Tr("Space(Dot)", "間隔(ドット)"));
    // Unlike width and height, the spaces have no box that switches them on, and their range is
    // kAnyValue in place of 0 to 10240.
    space.Number(Tr("Hori&zontal:", "左右(&Z):"), image.horizontalSpace, kAnyValue);
    space.Number(Tr("&Vertical:", "上下(&V):"), image.verticalSpace, kAnyValue);
    columns[1].Check(Tr("Add F&rame", "枠を付ける(&R)"), image.frame);
}

// The base class is built before name_, so Fields can already be used in the initializer. The
// field is kept because setVisible needs it later.
CAnchorDlg::CAnchorDlg(std::string& name)
    : Dialog(Tr("Anchor", "アンカー")),
      name_(Fields().Text(Tr("&Name:", "名前(&N):"), name, kMaxAnchorName)) {}

// The last name stays, to be changed into the next one.
void CAnchorDlg::setVisible(bool visible) {
    // Deselecting has to follow the base call. A selection made while the dialog is being shown
    // would otherwise remain, and the first key typed would replace the whole name.
    Dialog::setVisible(visible);
    name_->deselect();
}

CHeadlineDlg::CHeadlineDlg(int& level)
    : Dialog(Tr("Headline", "見出し"), HelpContext(Cmd::HtmlHeadline)) {
    // The order of the buttons gives `level` its meaning, so it must follow the headline levels
    // from H1 to H6.
    Fields()
        .Group(Tr("Headline", "見出し"))
        .Radios({Tr("H1(Max)(&1)", "H1(最大)(&1)"), "H2(&2)", "H3(&3)", "H4(&4)", "H5(&5)",
                 Tr("H6(Min)(&6)", "H6(最小)(&6)")},
                level);
}

// DialogFor is a free function that reads a constant table, so it can be called here before the
// base class has been built.
CFormFieldDlg::CFormFieldDlg(FormField field, FormValues& values)
    : Dialog(Tr(DialogFor(field).caption), HelpContext(DialogFor(field).command)) {
    Form form = Fields();
    // The chosen function adds controls only for the members that belong to this field, so the
    // values of the other form fields get no control in this dialog.
    DialogFor(field).addFields(form, values);
}
