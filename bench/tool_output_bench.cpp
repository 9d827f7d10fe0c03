/*
 * Times how long a text of 67,000 lines takes to appear as the captured output of a tool, and how
 * long the same lines take when opened as a file. Both benchmarks write the text first, then hand
 * Measure the one step that shows it.
 */
#include "harness.h"
#include "shell/model/customize_data.h"

namespace {

constexpr int kLinesOfFiveMegabytes = 67'000;

const bool kGoals = AddGoals({{"Capturing 5 MB of tool output, against opening it",
                               "CaptureToolOutput", "OpenToolOutput", 5}});

// With LF line ends, as programs write them.
std::string WriteOutputFile() {
    std::string text = SourceText(kLinesOfFiveMegabytes);
    std::erase(text, '\r');
    return Editor().Home().Write("output.txt", text);
}

// Show must leave its document active, because the close after it goes through the active view.
// Closing happens with the timer paused, so each iteration starts without the last document and is
// not charged for removing it.
template <class Show>
void Measure(benchmark::State& state, Show show) {
    for (auto _ : state) {
        show();
        Settle();
        state.PauseTiming();
        MainFrame().GetActiveView()->GetDocument().OnCloseDocument();
        Settle();
        state.ResumeTiming();
    }
}

void CaptureToolOutput(benchmark::State& state) {
    const std::string path = WriteOutputFile();
    g_customizeData.tools = {{{.command = "/bin/cat", .arguments = path, .redirectOutput = 1}}};
    Measure(state, [] { SendCommand(Cmd::UserTool1); });
}
BENCHMARK(CaptureToolOutput)->UseRealTime()->Unit(benchmark::kMillisecond);

// With CR LF, which needs no conversion and is the fastest to open.
void OpenToolOutput(benchmark::State& state) {
    const std::string path = Editor().Home().Write("output.txt", SourceText(kLinesOfFiveMegabytes));
    Measure(state, [&path] { App().OpenDocumentFile(path); });
}
BENCHMARK(OpenToolOutput)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
