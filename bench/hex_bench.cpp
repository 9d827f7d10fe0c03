/*
 * Times one key press and its repaint in the hex view, in files of 1,024 and of 10,000,000 bytes,
 * and allows the larger 1.5 times as long.
 */
#include <QTest>
#include <random>

#include "harness.h"

namespace {

// Both files fill the window, and the caret stands in the middle of the data.
void HexKeystroke(benchmark::State& state) {
    std::string bytes(static_cast<std::size_t>(state.range(0)), '\0');
    std::minstd_rand random;
    // The generator keeps its default seed, so the bytes are the same in each run.
    for (char& byte : bytes) byte = static_cast<char>(random());
    Document& document = *App().OpenDocumentFile(Editor().Home().Write("data.bin", bytes),
                                                 {.mode = DocMode::Binary});
    auto& view = static_cast<TextView&>(*document.Views().front());
    Settle();
    const int middle = static_cast<int>(bytes.size() / 2);
    // For 1,024 bytes the values are 16, 512 and 0: byte 512 is in row 32 of 16 bytes, and the
    // first value is 16 rows less.
    view.RestoreCaret({middle / 16 - 16, middle, 0});

    bool typing = true;
    for ([[maybe_unused]] auto _ : state) {
        QTest::keyClick(view.focusProxy(), typing ? Qt::Key_A : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        typing = !typing;
    }
    document.OnCloseDocument();
}
BENCHMARK(HexKeystroke)
    ->Setup([](const benchmark::State&) { Editor(); })
    ->Arg(1024)
    ->Arg(10'000'000);

const bool kGoals = AddGoals({{"A keystroke in the hex view, 10 MB against 1 KB",
                               "HexKeystroke/10000000", "HexKeystroke/1024", 1.5}});

}  // namespace
