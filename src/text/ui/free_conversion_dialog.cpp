/*
 * Shows the conversion's rules as a grid of From and To fields beside a list of character classes,
 * and writes the rules back when Run accepts them. Each field has a radio button, and a class
 * picked in the list goes to the field whose button is checked. A class stands in its field as its
 * displayed name, so SideText and EnteredSide have to use the same table of names.
 */
#include "text/ui/free_conversion_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "base/command_ids.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_search.h"
#include "text/ui/search_dialog.h"

namespace {

using Side = RuleField::Side;

// A side whose kind has no entry in the name table is shown as its own text.
QString SideText(const RuleSide& side) {
    const auto named =
        std::ranges::find(kConversionClassNames, side.kind, &ConversionClassName::kind);
    return named != kConversionClassNames.end() ? QString(named->name.Text())
                                                : FromBytes(side.text);
}

}  // namespace

CFreeConversionDlg::CFreeConversionDlg(CFreeConversion& conversion)
    : Dialog(Tr("Free Conversion", "自由変換"), HelpContext(Cmd::FreeConversion)),
      conversion_(conversion),
      targets_(new QButtonGroup(this)) {
    OkButton()->setText(Tr(Str::RunButton));
    auto* line = new QHBoxLayout;
    line->setSpacing(fontMetrics().height());
    line->addLayout(MakeRuleGrid(), 1);
    line->addLayout(MakeClassList());
    Fields().Add(line);
    Fields().Check(Tr("&Output to a new file", "新しいファイルに出力する(&O)"),
                   conversion.toNewDocument);
    // MakeRuleGrid must have run by now, as it creates the buttons and edits. With one button
    // checked from the start the class list has a field to write to; with none, checkedId() would
    // be -1 and `at` would throw.
    targets_->button(0)->setChecked(true);
    edits_[0]->setFocus();
}

// Counts row by row, From before To, so row 3 gives 6 and 7. This relies on the two sides having
// the values 0 and 1.
int CFreeConversionDlg::IndexOf(RuleField field) {
    return static_cast<int>(field.row) * 2 + static_cast<int>(field.side);
}

QGridLayout* CFreeConversionDlg::MakeRuleGrid() {
    QWidget* body = Fields().Container();
    auto* grid = new QGridLayout;
    grid->setSpacing(fontMetrics().height() / 3);
    grid->addWidget(new QLabel(Tr("From", "変換前")), 0, 1);
    grid->addWidget(new QLabel(Tr("To", "変換後")), 0, 3);
    for (std::size_t row = 0; row < kMaxConversionRules; ++row) {
        for (const Side side : {Side::From, Side::To}) {
            const int index = IndexOf({row, side});
            auto* target = new QRadioButton(body);
            targets_->addButton(target, index);
            auto* edit = edits_.at(index) = new QLineEdit(SideText(StoredSide({row, side})), body);
            edit->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 24);
            LimitText(edit, kSearchFieldBytes);
            // Undoes IndexOf: index 7 goes to grid row 7 / 2 + 1 = 4, below the headings, with its
            // button in column 2 and its edit in column 3.
            grid->addWidget(target, index / 2 + 1, index % 2 * 2);
            grid->addWidget(edit, index / 2 + 1, index % 2 * 2 + 1);
        }
    }
    return grid;
}

QLayout* CFreeConversionDlg::MakeClassList() {
    auto* list = new QListWidget(Fields().Container());
    for (const ConversionClassName& entry : kConversionClassNames) list->addItem(entry.name.Text());
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * fontMetrics().height());
    list->setMinimumHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    const auto write = [this, list] {
        for (const QListWidgetItem* chosen : list->selectedItems()) {
            edits_.at(targets_->checkedId())->setText(chosen->text());
        }
    };
    connect(list, &QListWidget::itemSelectionChanged, this, write);
    // A click on the item already selected changes no selection, so this signal is what lets the
    // same class be written to another field.
    connect(list, &QListWidget::itemClicked, this, write);

    auto* label = new QLabel(Tr("&Code Type:", "文字種(&C):"));
    label->setBuddy(list);
    auto* column = new QVBoxLayout;
    column->setSpacing(fontMetrics().height() / 3);
    column->addWidget(label);
    column->addWidget(list);
    return column;
}

// The grid may have more rows than there are rules; the surplus rows get a default side.
RuleSide CFreeConversionDlg::StoredSide(RuleField field) const {
    if (field.row >= conversion_.rules.size()) return {};
    const ConversionRule& rule = conversion_.rules[field.row];
    return field.side == Side::From ? rule.from : rule.to;
}

RuleSide CFreeConversionDlg::EnteredSide(RuleField field) const {
    const QString text = edits_.at(IndexOf(field))->text();
    for (const auto& [kind, name] : kConversionClassNames) {
        if (text == name.Text()) return {kind};
    }
    // A text that was left alone keeps any bytes that have no character.
    const std::string stored = StoredSide(field).text;
    return {ConversionClass::Literal, text == FromBytes(stored) ? stored : ToBytes(text)};
}

bool CFreeConversionDlg::OnOK() {
    std::vector<ConversionRule> rows;
    for (std::size_t row = 0; row < kMaxConversionRules; ++row) {
        // Blank rows are passed too, so that positions in `rows` match those of the grid.
        rows.push_back({EnteredSide({row, Side::From}), EnteredSide({row, Side::To})});
    }
    const auto read = ReadRuleRows(rows);
    if (const auto* refused = std::get_if<RuleField>(&read)) {
        Beep();
        return RefuseField(edits_.at(IndexOf(*refused)));
    }
    // Reached only when no row was refused, so a refusal leaves the old rules in place.
    conversion_.rules = std::get<std::vector<ConversionRule>>(read);
    return true;
}
