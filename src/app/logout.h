// A desktop logout asks about each modified document once, and Cancel stops it.
#pragma once

#include <QObject>

class LogoutWatch : public QObject {
public:
    // Answers the session manager's requests while it lives.
    LogoutWatch();

    // The request to save before the session ends. Without `mayAsk` nothing is asked. False when
    // the user chose Cancel.
    bool CommitData(bool mayAsk);

private:
    // When the session then ends, Qt would close the main window, which would ask again.
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool agreed_ = false;
};
