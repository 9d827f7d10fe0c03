#include <QString>
#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "support/desktop/desktop.h"

namespace {

// The editor in English and in Japanese, a window with the least that a text program shows, and a
// bare main window.
constexpr std::array kPrograms = {"editor", "editor_ja", "text", "bare"};

struct Times {
    std::vector<double> mainThread;
    std::vector<double> allThreads;
    std::vector<double> real;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The programs take turns, so that what else the machine does weighs on all of them alike. Each
// counter is a median in seconds: "editor" the processor time of its main thread until its window
// is painted and it has nothing left to do, "editor_all" that of all its threads, "editor_real"
// the real time from the start of the process to its end; "editor_ja" and so on the same for the
// Japanese program.
void StartUp(benchmark::State& state) {
    Desktop desktop;
    const auto path = [](const char* name) {
        return QString(VARNO_BUILD_DIR "/bench/startup_") + name;
    };
    for (const char* name : kPrograms) desktop.Run(path(name), {});  // fills the font cache
    std::array<Times, kPrograms.size()> times;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPrograms.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            std::istringstream output(desktop.Run(path(kPrograms[i]), {}));
            const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
            double mainThread = 0;
            double allThreads = 0;
            output >> mainThread >> allThreads;
            times[i].mainThread.push_back(mainThread);
            times[i].allThreads.push_back(allThreads);
            times[i].real.push_back(real.count());
        }
    }
    for (std::size_t i = 0; i < kPrograms.size(); ++i) {
        const std::string name = kPrograms[i];
        state.counters[name] = Median(times[i].mainThread);
        state.counters[name + "_all"] = Median(times[i].allThreads);
        state.counters[name + "_real"] = Median(times[i].real);
    }
}

BENCHMARK(StartUp)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool kGoals = AddGoals({
    {"Start-up to a ready window / a Qt text window, in the main thread's processor time",
     "StartUp:editor", "StartUp:text", 1.15},
    {"The same in the processor time of all threads", "StartUp:editor_all", "StartUp:text_all",
     std::nullopt},
    {"The same in real time", "StartUp:editor_real", "StartUp:text_real", std::nullopt},
    {"Start-up / a bare Qt main window, in the main thread's processor time", "StartUp:editor",
     "StartUp:bare", std::nullopt},
    {"Start-up of the Japanese program / a Qt text window, in the main thread's processor time",
     "StartUp:editor_ja", "StartUp:text", 1.15},
    {"The same in the processor time of all threads", "StartUp:editor_ja_all", "StartUp:text_all",
     std::nullopt},
    {"The same in real time", "StartUp:editor_ja_real", "StartUp:text_real", std::nullopt},
});

}  // namespace
