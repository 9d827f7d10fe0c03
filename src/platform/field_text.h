// Text fields whose contents are stored as a limited number of bytes.
#pragma once

#include <QLineEdit>
#include <string>

#include "base/code_page.h"

class QWidget;

// How the bytes of a text field are read.
enum class FieldBytes {
    DocumentText,  // in the code page of the display font
    ShiftJisText,  // of a visual page, which is Shift JIS whatever the display font
    Path,
};

// The code page of a text field; a path has none of its own.
CodePage FieldCodePage(FieldBytes bytes);

QString FieldText(const std::string& value, FieldBytes bytes);
std::string FieldValue(const QString& text, FieldBytes bytes);

// Keeps the user's input within `maxBytes` and within the code page: a typed character that the
// page lacks beeps, and a pasted one becomes "?". A text set by the program is left alone.
void LimitText(QLineEdit* edit, int maxBytes, FieldBytes bytes = FieldBytes::DocumentText);
// For a field of any kind: a typed character that the code page lacks beeps.
void KeepTypingInCodePage(QWidget* field, FieldBytes bytes = FieldBytes::DocumentText);

// A limited field that shows one value after another, as beside a list of entries.
class ByteLineEdit : public QLineEdit {
public:
    ByteLineEdit(int maxBytes, FieldBytes bytes);

    void SetValue(const std::string& value);
    // A text that was not changed gives the very bytes that were set.
    std::string Value() const;
    bool Fits() const { return std::ssize(Value()) <= maxBytes_; }

private:
    int maxBytes_;
    FieldBytes bytes_;
    std::string shown_;
};
