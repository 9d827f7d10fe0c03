/*
 * Builds the rows that several tag dialogs share, by adding fields to a form and binding them to
 * the caller's variables. Those variables must outlive the form, since AddBackground keeps a
 * reference for when the form stores its values. A list passes its choice as an index, so the
 * order of its entries is part of the data. AddBackground joins a list, a colour button and the
 * read-only text that follows the button.
 */
#include "htmltags/ui/tag_fields.h"

#include <QGuiApplication>
#include <QLabel>
#include <memory>

#include "base/paths.h"
#include "platform/file_dialog.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_html_tags.h"

void AddBrowseButton(Form& form, QLineEdit* field, const Message& title, const Phrase& filter,
                     FieldBytes bytes) {
    form.ButtonBeside(field, Tr("&Browse", "参照(&B)"), [field, title, filter, bytes] {
        const std::optional<std::string> path = BrowseForFile(Tr(title), Tr(filter));
        if (!path) return;
        // Read after the file dialog has returned, so Ctrl counts when the file is chosen, not
        // when the button is pressed.
        const bool whole = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
        // The field shows what the document will get, also for a name outside the code page.
        const QString name = FromPath(whole ? *path : GetFileNameWithExt(*path));
        field->setText(FieldText(FieldValue(name, bytes), bytes));
        field->setFocus();
        field->selectAll();
    });
}

void AddCount(Form& form, const QString& label, int& value, int max) {
    // This check must come before the field's own, which has another message.
    const auto field = std::make_shared<CNumEdit*>();
    // The rule is registered before the number field exists, so it holds a shared cell that is
    // filled below. A field without a value counts as -1 and is refused like a negative one, while
    // a number above the maximum passes here and is left to the field's own check.
    form.Rule([field] {
        if ((*field)->Value().value_or(-1) >= 0) return true;
        ShowMessage(Str::EnterPositiveInteger);
        return RefuseField(*field);
    });
    *field = form.Number(label, value, {0, max});
}

void AddNumberChoice(Form& form, const QString& label, int& index, int first, const QString& unit) {
    constexpr int kLastNumber = 100;
    QComboBox* combo = form.Choice(label, {Tr(Str::Normal)}, index);
    // Index 0 is "Normal" and index i stands for first + i - 1. With first = 1, a hundred numbers
    // are added.
    FillComboNumbers(combo, first, kLastNumber - first + 1);
    // Set again because the list held only "Normal" when it was created, and a higher index had no
    // entry yet.
    combo->setCurrentIndex(index);
    if (!unit.isEmpty()) form.Beside(combo, new QLabel(unit));
}

QStringList HorizontalAlignNames() {
    return {Tr(Str::Normal), Tr("Left", "左"), Tr("Center", "中央"), Tr("Right", "右")};
}

QStringList VerticalAlignNames() {
    return {Tr(Str::Normal), Tr("Top", "上"), Tr("Middle", "中央"), Tr("Bottom", "下")};
}

void AddAlignment(Form& form, CellAlignment& alignment) {
    form.Choice(Tr("Hori&zontal Align:", "横位置(&Z):"), HorizontalAlignNames(),
                alignment.horizontal);
    form.Choice(Tr("&Vertical Align:", "縦位置(&V):"), VerticalAlignNames(), alignment.vertical);
}

QString ColorValueText(ColorRef color) {
    return QString::fromStdString(ColorToHexString(color, HexStyle::Hash));
}

QLineEdit* CreateColorValue(ColorButton* button) {
    auto* value = new QLineEdit(ColorValueText(button->Color()), button->parentWidget());
    MakeDisplayOnly(value);
    value->setFixedWidth(value->fontMetrics().horizontalAdvance("#DDDDDD00"));
    // The text field is the context of the connection, which therefore ends when the field is
    // destroyed.
    QObject::connect(button, &ColorButton::ColorChosen, value,
                     [value](ColorRef color) { value->setText(ColorValueText(color)); });
    return value;
}

void MakeDisplayOnly(QLineEdit* field) {
    field->setReadOnly(true);
    // Tab passes over the field, but a click still lets the user select its text.
    field->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field->palette();
    palette.setBrush(QPalette::Base, palette.window());
    field->setPalette(palette);
}

void AddBackground(Form& form, const QString& label, TableBackground& background) {
    QComboBox* kind =
        form.Choice(label, {Tr(Str::Normal), Tr("Specify", "指定")}, background.specified);
    auto* button = new ColorButton(background.color, form.Container());
    QLineEdit* value = CreateColorValue(button);
    form.Beside(kind, button);
    form.Beside(kind, value);
    // The colour is stored under "Normal" too; only the index tells whether it applies.
    form.Store([button, &background] { background.color = button->Color(); });

    const auto enable = [button, value](int index) {
        button->setEnabled(index != 0);
        value->setEnabled(index != 0);
    };
    // The signal reports later changes only, so the first state is set by hand.
    enable(background.specified);
    QObject::connect(kind, &QComboBox::currentIndexChanged, button, enable);
}
