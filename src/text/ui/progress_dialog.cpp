#include "text/ui/progress_dialog.h"

#include "custom/model/operation_recorder.h"
#include "platform/messages.h"

bool RepaintClock::IsDue() {
    constexpr int kIntervalMs = 50;
    if (timer_.isValid() && !timer_.hasExpired(kIntervalMs)) return false;
    timer_.start();
    return true;
}

ProgressDialog::ProgressDialog(const QString& caption, const QString& stopText) : Dialog(caption) {
    OkButton()->hide();
    CancelButton()->setText(stopText);
    CancelButton()->setDefault(true);
    // A command that the user gave during playback would take the replayed record for its own.
    if (g_operationRecorder.IsPlaying()) inputBlock_.emplace(this);
}

bool ProgressDialog::Pump() {
    return PumpMessages() && !stopped_;
}

void ProgressDialog::reject() {
    stopped_ = true;
    Dialog::reject();
}
