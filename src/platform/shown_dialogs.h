// A look at the dialogs that another dialog opens, such as the printer's properties that Qt's
// print dialog makes anew for each printer.
#pragma once

#include <QObject>
#include <functional>

class QDialog;

// While it lives, calls `shown` for every dialog that is about to show.
class ShownDialogs : public QObject {
public:
    explicit ShownDialogs(std::function<void(QDialog&)> shown);
    ~ShownDialogs() override;
    ShownDialogs(const ShownDialogs&) = delete;
    ShownDialogs& operator=(const ShownDialogs&) = delete;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void(QDialog&)> shown_;
};
