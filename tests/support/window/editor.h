// The whole editor inside the test's process, on Qt's offscreen platform and in a home of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"
#include "support/temp_dir.h"

// Creates the `QApplication`, once.
void StartQt();

// Lets the program finish what it has posted, paint, and do what it does when idle.
void Settle();

class RunningEditor {
public:
    RunningEditor();
    ~RunningEditor();

    // It is the current directory and the program's folder; the settings file is in "varno/".
    const TempDir& Home() const { return home_; }
    // As the program starts; a running editor first exits as it does when it is closed. The
    // program lies in the home unless it is named.
    void Start(const std::vector<std::string>& arguments = {}, const std::string& program = {});
    // Closes the main window, and ends the program unless that is refused. True when it ended.
    bool Exit();

private:
    TempDir home_;
    std::unique_ptr<CQuenzApp> app_;
};
