/*
 * Builds rows of labelled fields on a QFormLayout and ties each input field to a variable of the
 * caller. Creating such a field adds closures to the shared FieldSet: a store that writes the
 * variable and, where input can be wrong, a check before it. CheckAndStore runs the checks first
 * and the stores after them, so a refused field leaves the variables untouched. Forms made by
 * Group and Columns pass their fields to the same FieldSet and are therefore checked together with
 * the form around them. Text fields share BindText, and number fields share ScaledNumber.
 */
#include "platform/form.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"

namespace {

constexpr int kTenths = 10;
// Scaled numbers are rounded to five decimals before the cut to an integer: 6.999999999 counts as
// 7, while 6.99 becomes 6.
constexpr double kExactDigits = 1e5;
// A text field is as wide as its limit suggests, within these numbers of characters.
constexpr Range kTextColumns{6, 36};

// A limit of 3 gives the width of 8 digits, and a limit of 260 that of 38.
int TextWidth(const QWidget* field, int maxBytes) {
    const int columns = std::clamp(maxBytes, kTextColumns.min, kTextColumns.max);
    return field->fontMetrics().horizontalAdvance('0') * (columns + 2);
}

// The line of a form that holds `field`, its unit and its buttons.
QHBoxLayout* LineOf(QWidget* field) {
    // Nested layouts are children of the layout that holds them, so this does not reach into group
    // boxes, whose layouts belong to other widgets. A field that was added without a line, such as
    // a check box, gives null. The parent widget must have a layout.
    for (auto* line : field->parentWidget()->layout()->findChildren<QHBoxLayout*>())
        if (line->indexOf(field) >= 0) return line;
    return nullptr;
}

// A row that spans both columns, such as a note or a group, has no item in the label role and is
// passed over. A container without a form layout gives an empty list.
std::vector<QLabel*> LabelsOf(const QWidget* container) {
    std::vector<QLabel*> labels;
    const auto* rows = qobject_cast<QFormLayout*>(container->layout());
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row) {
        QLayoutItem* item = rows->itemAt(row, QFormLayout::LabelRole);
        if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
            labels.push_back(label);
    }
    return labels;
}

bool Refuse(QWidget* field, const QString& message) {
    ShowMessage(message);
    return RefuseField(field);
}

}  // namespace

bool RefuseField(QWidget* field) {
    field->setFocus();
    auto* edit = qobject_cast<QLineEdit*>(field);
    // An editable combo box is not a line edit itself but holds one. A field with neither just
    // gets the focus.
    if (edit == nullptr) edit = field->findChild<QLineEdit*>();
    if (edit != nullptr) edit->selectAll();
    return false;
}

// The label is found by its buddy, and the rest by the shared line, so whatever was put beside the
// field changes with it. The checks of text, number and choice fields pass when the field is
// disabled, which is why disabling one also lifts its limits.
void EnableField(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    for (QLabel* label : LabelsOf(field->parentWidget()))
        if (label->buddy() == field) label->setEnabled(enabled);
    const QHBoxLayout* line = LineOf(field);
    for (int i = 0; line != nullptr && i < line->count(); ++i)
        if (QWidget* widget = line->itemAt(i)->widget()) widget->setEnabled(enabled);
}

void FillComboNumbers(QComboBox* combo, int first, int count) {
    for (int i = 0; i < count; ++i) combo->addItem(QString::number(first + i));
}

int CheckComboSelection(QComboBox* combo) {
    if (combo->currentIndex() < 0) {
        Beep();
        combo->setFocus();
    }
    return combo->currentIndex();
}

void AlignGroupLabels(QWidget* window) {
    std::map<QWidget*, std::vector<QLabel*>> byParent;
    for (const auto* group : window->findChildren<QGroupBox*>()) {
        // Groups in a form layout stand above one another, so those with the same parent are
        // aligned together. Each column made by Columns is a parent of its own and gets its own
        // width. With labels 40, 65 and 52 wide, all three become 65. Labels added after this call
        // are not covered.
        if (!qobject_cast<QFormLayout*>(group->parentWidget()->layout())) continue;
        for (QLabel* label : LabelsOf(group)) byParent[group->parentWidget()].push_back(label);
    }
    for (const auto& [parent, labels] : byParent) {
        int width = 0;
        for (const QLabel* label : labels) width = std::max(width, label->sizeHint().width());
        for (QLabel* label : labels) label->setMinimumWidth(width);
    }
}

// Both lists run in the order in which the fields were created, so the focus goes to the first
// wrong field. When two stores write the same variable, the later one wins.
bool FieldSet::CheckAndStore() const {
    if (!std::ranges::all_of(checks_, [](const auto& check) { return check(); })) return false;
    for (const auto& store : stores_) store();
    return true;
}

Form::Form(QWidget* container, FieldSet& fields)
    : container_(container),
      rows_(qobject_cast<QFormLayout*>(container->layout())),
      fields_(&fields) {
    // A further handle on the same container continues below the rows that are already there. The
    // container must have a form layout or none at all, since a widget holds a single layout.
    if (rows_ != nullptr) return;
    rows_ = new QFormLayout(container);
    rows_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows_->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

Form Form::Group(const QString& title) {
    auto* group = new QGroupBox(title, container_);
    rows_->addRow(group);
    return {group, *fields_};
}

std::vector<Form> Form::Columns(int count) {
    auto* line = new QHBoxLayout;
    line->setSpacing(container_->fontMetrics().height());
    rows_->addRow(line);
    std::vector<Form> columns;
    for (int i = 0; i < count; ++i) {
        auto* column = new QWidget(container_);
        line->addWidget(column);
        // Without margins of its own, a column lines up with the rows above and below it.
        columns.emplace_back(column, *fields_).rows_->setContentsMargins(0, 0, 0, 0);
    }
    return columns;
}

QLineEdit* Form::Text(const QString& label, std::string& value, int maxBytes, FieldBytes bytes) {
    auto* edit = new QLineEdit(container_);
    // Up to 18 bytes the field has a fixed width; from 19 on that width is a minimum and the field
    // grows with the dialog.
    const bool wide = maxBytes > kTextColumns.max / 2;
    if (wide)
        edit->setMinimumWidth(TextWidth(edit, maxBytes));
    else
        edit->setFixedWidth(TextWidth(edit, maxBytes));
    AddRow(label, edit, wide ? FieldWidth::Fill : FieldWidth::Natural);
    BindText(edit, edit, value, {}, maxBytes, bytes);
    return edit;
}

QComboBox* Form::History(const QString& label, std::string& value,
                         const std::vector<std::string>& entries, int maxBytes, FieldBytes bytes) {
    auto* combo = new QComboBox(container_);
    // The list offers earlier entries but must not alter what is typed: NoInsert keeps Enter from
    // adding an item, and without a completer the text is not extended to an entry.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Otherwise Enter takes an entry that differs from the typed text only in case.
    combo->setDuplicatesEnabled(true);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumWidth(TextWidth(combo, maxBytes));
    for (const std::string& entry : entries) combo->addItem(FieldText(entry, bytes));
    // A value that is not among the entries gives -1, which selects nothing. This comes before
    // BindText, because changing the index also changes the text of the line edit.
    combo->setCurrentIndex(combo->findText(FieldText(value, bytes)));
    AddRow(label, combo, FieldWidth::Fill);
    BindText(combo, combo->lineEdit(), value, entries, maxBytes, bytes);
    return combo;
}

// The starting value is shown even when it lies outside the range; if it is left so, the check
// refuses it.
CNumEdit* Form::Number(const QString& label, int& value, Range range, const QString& unit) {
    CNumEdit* edit = ScaledNumber(label, value, range, unit, 1);
    edit->SetValue(value);
    return edit;
}

CNumEdit* Form::Millimetres(const QString& label, int& tenths, Range range, int step) {
    CNumEdit* edit = ScaledNumber(label, tenths, range, "mm", kTenths);
    // With the default step of 5 tenths, one step is 0.5 mm. A stored 125 is shown as 12.5.
    edit->AllowDecimals(1, double(step) / kTenths);
    edit->SetValue(double(tenths) / kTenths);
    return edit;
}

QCheckBox* Form::Check(const QString& label, int& flag) {
    auto* box = new QCheckBox(label, container_);
    box->setChecked(flag != 0);
    rows_->addRow(box);
    // The value for a set flag is fixed at creation. A flag of 4 that is cleared and ticked again
    // is stored as 4; one that began at 0 is stored as 1.
    Store([box, &flag, set = flag != 0 ? flag : 1] { flag = box->isChecked() ? set : 0; });
    return box;
}

QCheckBox* Form::Check(const QString& label, bool& flag) {
    auto* box = new QCheckBox(label, container_);
    box->setChecked(flag);
    rows_->addRow(box);
    Store([box, &flag] { flag = box->isChecked(); });
    return box;
}

QButtonGroup* Form::Radios(const QStringList& labels, int& index, Qt::Orientation direction) {
    const bool across = direction == Qt::Horizontal;
    auto* line = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    rows_->addRow(line);
    QButtonGroup* group = FillRadios(*line, labels, index);
    if (across) line->addStretch();
    return group;
}

QButtonGroup* Form::Radios(const QString& label, const QStringList& labels, int& index) {
    auto* caption = new QLabel(label, container_);
    auto* line = new QHBoxLayout;
    rows_->addRow(caption, line);
    QButtonGroup* group = FillRadios(*line, labels, index);
    line->addStretch();
    // With no button chosen yet, the mnemonic leads to the first one.
    caption->setBuddy(group->button(std::max(group->checkedId(), 0)));
    // The signal comes for the button that goes off as well as for the one that goes on; the buddy
    // must follow the latter.
    QObject::connect(group, &QButtonGroup::buttonToggled, caption,
                     [caption](QAbstractButton* button, bool chosen) {
                         if (chosen) caption->setBuddy(button);
                     });
    return group;
}

QButtonGroup* Form::FillRadios(QBoxLayout& line, const QStringList& labels, int& index) {
    auto* group = new QButtonGroup(container_);
    for (int i = 0; i < labels.size(); ++i) {
        auto* button = new QRadioButton(labels[i], container_);
        // The id is the position in `labels`, so checkedId() can be stored as the index directly.
        group->addButton(button, i);
        button->setChecked(i == index);
        line.addWidget(button);
    }
    // An index outside the list checks no button. There is no rule against that, and the variable
    // keeps its value until the user picks one.
    Store([group, &index] {
        if (group->checkedId() >= 0) index = group->checkedId();
    });
    return group;
}

QComboBox* Form::Choice(const QString& label, const QStringList& items, int& index) {
    auto* combo = new QComboBox(container_);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    AddRow(label, combo, FieldWidth::Natural);
    Rule([combo] { return !combo->isEnabled() || CheckComboSelection(combo) >= 0; });
    // The test is needed for a disabled box, which passes the rule without a selection.
    Store([combo, &index] {
        if (combo->currentIndex() >= 0) index = combo->currentIndex();
    });
    return combo;
}

// The store reads `color` when it runs, not at creation, so a change that an earlier store made to
// bit 31 survives.
ColorButton* Form::Color(const QString& label, ColorRef& color) {
    auto* button = new ColorButton(color, container_);
    AddRow(label, button, FieldWidth::Natural);
    // Another field of the form may own bit 31.
    Store([button, &color] { color = (button->Color() & ~kColorSetBit) | (color & kColorSetBit); });
    return button;
}

QLabel* Form::Note(const QString& text) {
    auto* note = new QLabel(container_);
    // Set before the text, so that characters such as < are shown as they are and not taken for
    // markup.
    note->setTextFormat(Qt::PlainText);
    note->setText(text);
    rows_->addRow(note);
    return note;
}

QPushButton* Form::ButtonBeside(QWidget* field, const QString& text,
                                std::function<void()> onClick) {
    auto* button = new QPushButton(text, field->parentWidget());
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    Beside(field, button);
    return button;
}

void Form::Beside(QWidget* field, QWidget* widget) {
    QHBoxLayout* line = LineOf(field);
    // A field that stands in the form directly is moved into a line of its own. Its position must
    // be read before it is removed; removeWidget leaves the emptied row in place, so the line can
    // take over the same cell.
    if (line == nullptr) {
        line = new QHBoxLayout;
        int row = 0;
        QFormLayout::ItemRole role{};
        rows_->getWidgetPosition(field, &row, &role);
        rows_->removeWidget(field);
        line->addWidget(field, 1);
        rows_->setLayout(row, role, line);
    }
    // The new widget goes before the closing stretch, so that it stays next to the field. In a
    // line of field, button and stretch, `place` is 2 and the button at 1 becomes `previous`, so
    // the tab order runs field, old button, new button. If a unit label stands at 1, the cast
    // gives null and the new widget follows the field.
    const bool endsInStretch = line->itemAt(line->count() - 1)->spacerItem() != nullptr;
    const int place = line->count() - (endsInStretch ? 1 : 0);
    auto* previous = qobject_cast<QPushButton*>(line->itemAt(place - 1)->widget());
    line->insertWidget(place, widget);
    QWidget::setTabOrder(previous != nullptr ? previous : field, widget);
}

void Form::Add(const QString& label, QWidget* widget) {
    // A widget that cannot grow gets a stretch behind it; any other takes the rest of the row.
    const bool fixed = widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
    AddRow(label, widget, fixed ? FieldWidth::Natural : FieldWidth::Fill);
}

void Form::Add(QLayout* layout) {
    rows_->addRow(layout);
}

void Form::Rule(std::function<bool()> check) {
    fields_->AddCheck(std::move(check));
}

void Form::Store(std::function<void()> store) {
    fields_->AddStore(std::move(store));
}

QHBoxLayout* Form::AddRow(const QString& label, QWidget* field, FieldWidth width) {
    // Even a lone field gets a line, so that ScaledNumber can insert a unit and Beside can add
    // widgets without rebuilding the row.
    auto* line = new QHBoxLayout;
    line->addWidget(field, width == FieldWidth::Fill ? 1 : 0);
    if (width == FieldWidth::Natural) line->addStretch();
    if (label.isEmpty()) {
        rows_->addRow(line);
    } else {
        auto* caption = new QLabel(label, container_);
        caption->setTextFormat(Qt::PlainText);
        caption->setBuddy(field);
        rows_->addRow(caption, line);
    }
    return line;
}

// Decoding loses bytes that have no character, so a text that is one of the `known` values stands
// for that value's own bytes.
void Form::BindText(QWidget* field, QLineEdit* edit, std::string& value,
                    std::vector<std::string> known, int maxBytes, FieldBytes bytes) {
    edit->setText(FieldText(value, bytes));
    // A text longer than the field then shows its beginning, not its end.
    edit->setCursorPosition(0);
    LimitText(edit, maxBytes, bytes);
    // The current value comes first, so that it wins when several known values decode to the same
    // text. An untouched field thus returns its own bytes and not those of a similar entry. The
    // list is a copy, and the caller's entries need not outlive this call.
    known.insert(known.begin(), value);
    const auto entered = [edit, bytes, known = std::move(known)] {
        for (const std::string& candidate : known)
            if (FieldText(candidate, bytes) == edit->text()) return candidate;
        return FieldValue(edit->text(), bytes);
    };
    // Measures the stored bytes, not the characters, so a character that is stored as two bytes
    // counts twice. A known value is measured too, and an untouched one over the limit is refused.
    const auto fits = [entered, maxBytes] { return std::ssize(entered()) <= maxBytes; };
    Rule([field, fits, maxBytes] {
        return !field->isEnabled() || fits() ||
               Refuse(field, Tr(Str::EnterFewerCharacters).arg(maxBytes));
    });
    // The length is tested again because a disabled field passes the rule without it; a text that
    // is too long then leaves the variable alone.
    Store([entered, fits, &value] {
        if (fits()) value = entered();
    });
}

// The field shows `value` / `scale`.
CNumEdit* Form::ScaledNumber(const QString& label, int& value, Range range, const QString& unit,
                             int scale) {
    auto* edit = new CNumEdit(container_);
    edit->AllowNegative(range.min < 0);
    QHBoxLayout* line = AddRow(label, edit, FieldWidth::Natural);
    // Position 1 is right behind the field and before the stretch that AddRow added.
    if (!unit.isEmpty()) line->insertWidget(1, new QLabel(unit, container_));

    const auto entered = [edit, range, scale]() -> std::optional<int> {
        if (!edit->Value()) return std::nullopt;
        // Further decimals are cut off, once the error of the binary fraction is out of the way.
        const double scaled = std::round(*edit->Value() * scale * kExactDigits) / kExactDigits;
        // The limits are compared before the decimals are cut: with a maximum of 36, an entry of
        // 36.5 is refused and not stored as 36. It also keeps a number too large for an int from
        // reaching the cast.
        if (scaled < range.min || scaled > range.max) return std::nullopt;
        return static_cast<int>(scaled);
    };
    Rule([edit, entered, range, scale] {
        if (!edit->isEnabled() || entered()) return true;
        const bool whole = scale == 1;
        // A plain integer field has no limits of its own to name: what does not fit is no integer.
        const bool plain = whole && range.min == kAnyValue.min && range.max == kAnyValue.max;
        // Without a number there is nothing to compare, so the message asks for one; a number
        // outside real limits gets the message that names them.
        if (!edit->Value() || plain)
            return Refuse(edit, Tr(whole ? Str::EnterInteger : Str::EnterNumber));
        const auto shown = [scale](int limit) {
            // The limits are shown in the unit of the field, so 1255 tenths read 125.5. The
            // default of six digits would turn 1234567 into 1.23457e+06.
            return QString::number(double(limit) / scale, 'g', 12);
        };
        return Refuse(edit, Tr(whole ? Str::EnterIntegerBetween : Str::EnterNumberBetween)
                                .arg(shown(range.min), shown(range.max)));
    });
    // After a passed check, a missing number can come only from a disabled field, and the variable
    // then keeps its value.
    Store([entered, &value] { value = entered().value_or(value); });
    return edit;
}
