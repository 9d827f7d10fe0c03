// Telling the user: message boxes, the bell, the wait cursor and help.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "base/language.h"

class QWidget;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// A box with more than one button is a question.
Answer ShowMessage(const Message& message, Buttons buttons = Buttons::Ok);
// For a text with values filled in: ShowMessage(Tr(Str::SaveChanges).arg(title), ...).
Answer ShowMessage(const QString& text, Buttons buttons = Buttons::Ok);
// For a text about a file, whose path fills its "%1".
Answer ShowFileMessage(const Message& message, const std::string& path);
// With a caption of its own. A box with one button tells a result, and warns of nothing.
Answer ShowCaptionedMessage(const QString& caption, const QString& text,
                            Buttons buttons = Buttons::Ok);

// One command, while it runs: a command that the router runs, a search request, a record that
// playback replays. Each starts afresh, also inside another.
class OneCommand {
public:
    OneCommand();
    ~OneCommand();
    OneCommand(const OneCommand&) = delete;
    OneCommand& operator=(const OneCommand&) = delete;

private:
    friend Answer ShowOncePerCommand(const Message& message);
    OneCommand* outer_;
    std::vector<int> shown_;
};
// For a limit that a command may meet at every step: shows the message the first time in the
// command only. Outside a command it always shows it.
Answer ShowOncePerCommand(const Message& message);

// Rings the desktop's bell, which has one sound.
void Beep();
// How often it has rung.
int BeepCount();

// Whether that much memory can be had; says so when it cannot.
bool CheckFreeMemory(std::size_t bytes = 1'048'576);

// Lets windows repaint and take input during a long run. False when the program is ending.
bool PumpMessages();

// The widget that a new dialog belongs to: the dialog on top, else the main window.
QWidget* DialogOwner();
// Null once the main window has closed.
void SetMainWindow(QWidget* window);

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Opens the user guide at the topic of a `HelpContext`.
void ShowHelp(int context);
