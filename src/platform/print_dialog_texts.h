// The texts of Qt's print dialog that Qt leaves in English.
#pragma once

#include <QObject>

class QPrintDialog;

// While it lives, the dialog shows them in the program's language, and so does the printer's
// properties dialog, which the print dialog makes anew for each printer.
class PrintDialogTexts : public QObject {
public:
    explicit PrintDialogTexts(QPrintDialog& dialog);
    ~PrintDialogTexts() override;
    PrintDialogTexts(const PrintDialogTexts&) = delete;
    PrintDialogTexts& operator=(const PrintDialogTexts&) = delete;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
