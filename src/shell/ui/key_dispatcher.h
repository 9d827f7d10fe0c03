// Gives the key-assignment table the first look at every key that is pressed in the main window.
#pragma once

#include <QObject>

class CFindBoxCombo;
class QMainWindow;
struct KeyTarget;

// Keys for dialogs and menus are not touched. In the toolbar find box, the keys and commands that
// edit a line act on its line.
class KeyDispatcher : public QObject {
public:
    KeyDispatcher(QMainWindow& frame, CFindBoxCombo& findBox);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsFrameWidget(const QObject& receiver) const;
    void Run(const KeyTarget& target, bool inFindBox);

    QMainWindow& frame_;
    CFindBoxCombo& findBox_;
};
