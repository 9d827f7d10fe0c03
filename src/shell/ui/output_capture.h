// Running a program with its output going into a new text document.
#pragma once

#include <QProcess>
#include <memory>

// Starts the process, and returns when it has ended or the document is full. Meanwhile the windows
// repaint but take no input. False when the process or the document could not be created.
bool RunWithCapturedOutput(std::unique_ptr<QProcess> process);
