// Keeps the user's input away from the program during a long run that lets events through.
#pragma once

#include <QObject>
#include <QPointer>

// Drops the input while it exists, except that for a message box or the window `spared`.
class InputBlock : public QObject {
public:
    explicit InputBlock(const QWidget* spared = nullptr);
    ~InputBlock() override;

    // Whether such a run is under way.
    static bool IsAnyActive();

    // Whether a press of the left button in that window was dropped since the last call.
    bool TakePress(const QWidget* window);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    const QWidget* spared_;
    QPointer<QObject> pressed_;
};
