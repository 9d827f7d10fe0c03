// The one set of dialog fields. Each shows a variable, keeps to its limits, and stores the variable
// back once every field of the dialog or page has passed its check.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/range.h"
#include "platform/color_button.h"
#include "platform/field_text.h"
#include "platform/num_edit.h"

class QBoxLayout;
class QButtonGroup;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

// Gives a refused field the focus, with its text selected. Returns false, for a check to return.
bool RefuseField(QWidget* field);

// Enables or disables a field of a form together with its label, its unit and its buttons.
void EnableField(QWidget* field, bool enabled);

// Adds the decimal texts of `count` numbers from `first` on.
void FillComboNumbers(QComboBox* combo, int first, int count);
// The selected index; with none, beeps, gives the box the focus and returns -1.
int CheckComboSelection(QComboBox* combo);

// The checks and stores of one dialog or page.
class FieldSet {
public:
    void AddCheck(std::function<bool()> check) { checks_.push_back(std::move(check)); }
    void AddStore(std::function<void()> store) { stores_.push_back(std::move(store)); }

    // Stops at the first refusal, before anything is stored.
    bool CheckAndStore() const;

private:
    std::vector<std::function<bool()>> checks_;
    std::vector<std::function<void()>> stores_;
};

// A light handle on a column of labelled rows. A label's mnemonic leads to its field, and the tab
// order is the order of creation. The variables must outlive the dialog. A disabled field is never
// refused: when it holds no valid value, its variable stays as it is.
class Form {
public:
    // Lays its rows out on `container`.
    Form(QWidget* container, FieldSet& fields);

    // A framed group of rows within this form.
    Form Group(const QString& title);
    // Forms side by side, in one row of this form.
    std::vector<Form> Columns(int count);
    QWidget* Container() const { return container_; }

    QLineEdit* Text(const QString& label, std::string& value, int maxBytes,
                    FieldBytes bytes = FieldBytes::DocumentText);
    // A text field with a list of earlier entries.
    QComboBox* History(const QString& label, std::string& value,
                       const std::vector<std::string>& entries, int maxBytes,
                       FieldBytes bytes = FieldBytes::DocumentText);
    // `unit` is shown after the field.
    CNumEdit* Number(const QString& label, int& value, Range range, const QString& unit = {});
    // Shows tenths of a millimetre as millimetres with one decimal. `range` and `step` are in
    // tenths.
    CNumEdit* Millimetres(const QString& label, int& tenths, Range range, int step = 5);
    // A flag that was not touched keeps its value, also when that is neither 0 nor 1.
    QCheckBox* Check(const QString& label, int& flag);
    QCheckBox* Check(const QString& label, bool& flag);
    QButtonGroup* Radios(const QStringList& labels, int& index,
                         Qt::Orientation direction = Qt::Vertical);
    // Side by side, behind a label whose mnemonic leads to the chosen one.
    QButtonGroup* Radios(const QString& label, const QStringList& labels, int& index);
    // An index outside the list shows no selection, which is refused with `CheckComboSelection`.
    QComboBox* Choice(const QString& label, const QStringList& items, int& index);
    // Bit 31 of the colour is kept.
    ColorButton* Color(const QString& label, ColorRef& color);

    QLabel* Note(const QString& text);
    // A button to the right of `field`, which is a field of this form.
    QPushButton* ButtonBeside(QWidget* field, const QString& text, std::function<void()> onClick);
    // Any other widget there.
    void Beside(QWidget* field, QWidget* widget);
    // A widget or layout of the caller's own; with an empty label it takes the whole width.
    void Add(const QString& label, QWidget* widget);
    void Add(QLayout* layout);

    // A further check, run in its turn. It beeps or shows its message, and returns
    // `RefuseField(...)`.
    void Rule(std::function<bool()> check);
    // A further store, for a widget of the caller's own.
    void Store(std::function<void()> store);

private:
    enum class FieldWidth { Natural, Fill };

    QButtonGroup* FillRadios(QBoxLayout& line, const QStringList& labels, int& index);
    QHBoxLayout* AddRow(const QString& label, QWidget* field, FieldWidth width);
    void BindText(QWidget* field, QLineEdit* edit, std::string& value,
                  std::vector<std::string> known, int maxBytes, FieldBytes bytes);
    CNumEdit* ScaledNumber(const QString& label, int& value, Range range, const QString& unit,
                           int scale);

    QWidget* container_;
    QFormLayout* rows_;
    FieldSet* fields_;
};

// Gives the labels of groups that stand above one another the same width, throughout `window`.
void AlignGroupLabels(QWidget* window);
