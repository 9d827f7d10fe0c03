// Text fields whose contents are stored as a limited number of bytes.
#pragma once

#include <QString>
#include <string>

class QLineEdit;
class QWidget;

// How the bytes of a text field are read.
enum class FieldBytes { DocumentText, Path };

QString FieldText(const std::string& value, FieldBytes bytes);
std::string FieldValue(const QString& text, FieldBytes bytes);

// Keeps the user's input within `maxBytes` and within the code page: a typed character that the
// page lacks beeps, and a pasted one becomes "?". A text set by the program is left alone.
void LimitText(QLineEdit* edit, int maxBytes, FieldBytes bytes = FieldBytes::DocumentText);
// For a field of any kind: a typed character that the code page lacks beeps.
void KeepTypingInCodePage(QWidget* field);
