// The modeless window of a long run, with its Stop button. It lives as long as the run.
#pragma once

#include <QElapsedTimer>

#include "platform/dialog.h"
#include "platform/input_block.h"

// Tells a long run when it is time to repaint and to look for input again.
class RepaintClock {
public:
    // True the first time, and then many times a second.
    bool IsDue();

private:
    QElapsedTimer timer_;
};

class ProgressDialog : public Dialog {
public:
    // The caller adds its fields, and shows it.
    ProgressDialog(const QString& caption, const QString& stopText);

    // Lets windows repaint and take input. False after Stop, or when the program is ending.
    bool Pump();

    void reject() override;

private:
    std::optional<InputBlock> inputBlock_;
    bool stopped_ = false;
};
