#include "harness.h"
#include "support/desktop/desktop.h"

namespace {

void StartUp(benchmark::State& state, const char* name) {
    Desktop desktop;
    const QString program = QString(VARNO_BUILD_DIR "/bench/startup_") + name;
    desktop.Run(program, {});  // fills the font cache of the new home
    for (auto _ : state) desktop.Run(program, {});
}

BENCHMARK_CAPTURE(StartUp, editor, "editor")->Iterations(20)->UseRealTime();
BENCHMARK_CAPTURE(StartUp, bare, "bare")->Iterations(20)->UseRealTime();

const bool kGoals = AddGoals({{"Start-up to a ready window / a bare Qt main window",
                               "StartUp/editor", "StartUp/bare", 1.3}});

}  // namespace
