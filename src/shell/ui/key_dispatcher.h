// Gives the key-assignment table the first look at every key that is pressed in the main window.
#pragma once

#include <QObject>

class CFindBoxCombo;
class QMainWindow;
struct KeyTarget;

// Keys for dialogs and menus are not touched.
class KeyDispatcher : public QObject {
public:
    KeyDispatcher(QMainWindow& frame, CFindBoxCombo& findBox);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsFrameWidget(const QObject& receiver) const;
    void Run(const KeyTarget& target, const QObject& receiver);

    QMainWindow& frame_;
    CFindBoxCombo& findBox_;
};
