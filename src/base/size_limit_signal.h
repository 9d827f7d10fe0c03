// Keeps a write that passes the process's file-size limit from ending the program.
#pragma once

#include <csignal>

// While it exists, such a write fails instead.
class IgnoreSizeLimitSignal {
public:
    IgnoreSizeLimitSignal() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {}
    ~IgnoreSizeLimitSignal() { std::signal(SIGXFSZ, previous_); }
    IgnoreSizeLimitSignal(const IgnoreSizeLimitSignal&) = delete;
    IgnoreSizeLimitSignal& operator=(const IgnoreSizeLimitSignal&) = delete;

private:
    void (*previous_)(int);
};
