#include <QString>
#include <chrono>
#include <string>

#include "harness.h"
#include "support/desktop/desktop.h"

namespace {

// Its time is the processor time of the program's main thread until its window is painted and it
// has nothing left to do; the counter "real" is its real time from the start of the process to its
// end.
void StartUp(benchmark::State& state, const char* name) {
    Desktop desktop;
    const QString program = QString(VARNO_BUILD_DIR "/bench/startup_") + name;
    desktop.Run(program, {});  // fills the font cache of the new home
    double real = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string output = desktop.Run(program, {});
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(std::stod(output));
    }
    state.counters["real"] = benchmark::Counter(real, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(StartUp, editor, "editor")->Iterations(20)->UseManualTime();
BENCHMARK_CAPTURE(StartUp, text, "text")->Iterations(20)->UseManualTime();
BENCHMARK_CAPTURE(StartUp, bare, "bare")->Iterations(20)->UseManualTime();

const bool kGoals = AddGoals({
    {"Start-up to a ready window / a Qt text window, in processor time", "StartUp/editor",
     "StartUp/text", 1.15},
    {"The same in real time", "StartUp/editor:real", "StartUp/text:real", std::nullopt},
    {"Start-up / a bare Qt main window, in processor time", "StartUp/editor", "StartUp/bare",
     std::nullopt},
});

}  // namespace
