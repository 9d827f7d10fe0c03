// Keeps the user's input away from the program during a long run that lets events through.
#pragma once

#include <QObject>

// Drops the input while it exists, except that for a message box.
class InputBlock : public QObject {
public:
    InputBlock();

    // Whether a press of the left button in that window was dropped since the last call.
    bool TakePress(const QWidget* window);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    const QObject* pressed_ = nullptr;  // only ever compared
};
