// Running a program with its output going into a new text document.
#pragma once

#include <QProcess>
#include <memory>

// Starts the process, and returns when its output has ended, the document is full, or the user
// pressed Escape. Meanwhile the windows repaint but take no other input, and the first status
// pane says that Escape stops the tool. A tool that is stopped loses its pipe, and is ended if it
// goes on. False when the process or the document could not be created.
bool RunWithCapturedOutput(std::unique_ptr<QProcess> process);
