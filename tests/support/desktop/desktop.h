// A desktop of a test's own, on which the real executables run: an X server, a window manager, a
// bus and a home.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <functional>
#include <list>
#include <string>

#include "support/temp_dir.h"

enum class Program { English, Japanese };

// Polls; throws after a minute, naming what it waited for.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

class Desktop {
public:
    Desktop();
    ~Desktop();

    // The current directory of all that runs. The programs and their own files are in "bin/", the
    // settings file is in "varno/".
    const TempDir& Home() const { return home_; }
    QProcessEnvironment& Environment() { return environment_; }
    QString Install(Program program);

    // Starts the editor, and waits for its window to have the focus.
    void Launch(Program program, const QStringList& arguments = {});
    // Waits for the editor to end, and expects it to do so without complaint.
    void ExpectCleanExit();
    QProcess& Editor() { return *editor_; }

    // Runs any program on this desktop to its end, and returns its output. It throws unless the
    // program succeeds.
    std::string Run(const QString& program, const QStringList& arguments);
    // Leaves it running until the test ends.
    QProcess& Spawn(const QString& program, const QStringList& arguments);

    // Real key presses, by their X names: Keys("alt+f x").
    void Keys(const QString& keys);
    void Type(const QString& text);
    // Waits until the window with the focus has this in its title.
    void WaitForWindow(const QString& title);
    void WaitForFile(const std::string& name, const std::string& content);

private:
    QString FirstLine(QProcess& process);

    TempDir home_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    std::list<QProcess> processes_;
    QProcess* editor_ = nullptr;
};

class DesktopTest : public testing::Test, public Desktop {
protected:
    using Desktop::Run;
};
