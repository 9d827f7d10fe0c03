// The fields that several tag dialogs have in common.
#pragma once

#include <QStringList>

#include "base/language.h"
#include "htmltags/model/table_tags.h"
#include "platform/form.h"

// A Browse button beside `field`. It enters the chosen file's name, or with Ctrl held its path.
void AddBrowseButton(Form& form, QLineEdit* field, const Message& title, const Phrase& filter,
                     FieldBytes bytes = FieldBytes::DocumentText);

// A number from 0 up to `max`.
void AddCount(Form& form, const QString& label, int& value, int max);

// A list of "Normal" and the numbers from `first` to 100.
void AddNumberChoice(Form& form, const QString& label, int& index, int first,
                     const QString& unit = {});

QStringList HorizontalAlignNames();
QStringList VerticalAlignNames();
void AddAlignment(Form& form, CellAlignment& alignment);

// For a field whose text can be read and copied, but not changed.
void MakeDisplayOnly(QLineEdit* field);

// A read-only field with the colour of `button` in hexadecimal, which follows the user's choice.
QLineEdit* CreateColorValue(ColorButton* button);
QString ColorValueText(ColorRef color);

// "Normal" or "Specify", and the colour, which can be chosen only for the latter.
void AddBackground(Form& form, const QString& label, TableBackground& background);
