// Every figure is the ratio of two benchmarks of the same run, so it says little about the machine.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "support/window/editor.h"

// A benchmark's value is its real time for one iteration, or its counter "bytes" if it sets one. It
// is named as the report prints it, without the parts such as "/real_time" and "/iterations:5";
// "Name:counter" is the value of one of its counters.
struct Goal {
    std::string title;
    std::string measured;
    std::string yardstick;
    std::optional<double> atMost;  // measured / yardstick; none for a row shown for reference
};

// For a file-level constant: const bool kGoals = AddGoals({{...}, {...}});
bool AddGoals(std::initializer_list<Goal> goals);

// The editor, started on first use. A benchmark closes the documents that it opens.
RunningEditor& Editor();

// The processor time of this process, or of its children that have ended, in seconds.
double ProcessorTime(int who);

// 99,000 lines of 76 columns of C++ with CR LF, or as many lines as are asked for.
std::string SourceText(int lines = 99'000);
