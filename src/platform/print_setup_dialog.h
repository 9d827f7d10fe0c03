// Print Setup: the choice of the printer, the paper and its orientation.
#pragma once

#include <QList>
#include <QPageSize>
#include <QStringList>

#include "platform/dialog.h"

class QPrinter;

// OK sets `printer` up.
class PrintSetupDialog : public Dialog {
public:
    explicit PrintSetupDialog(QPrinter& printer);

private:
    void ListPapers(int printerIndex);
    bool OnOK() override;

    QPrinter& printer_;
    QStringList printerNames_;  // the PDF file comes after them
    QList<QPageSize> papers_;
    QComboBox* paperBox_ = nullptr;
    int printerIndex_ = 0;
    int paperIndex_ = 0;
    int landscape_ = 0;
};
