// A keystroke in the visual HTML editor, with its repaint.
#include <QCoreApplication>
#include <QTest>

#include "harness.h"
#include "htmltags/model/html_mode.h"
#include "htmlvisual/ui/edit_window.h"
#include "htmlvisual/ui/view.h"
#include "support/bytes.h"

namespace {

const bool kGoals = AddGoals({{"Visual editor: a keystroke in a full page, against one screenful",
                               "VisualKeystrokeFullPage", "VisualKeystrokeScreenful", 2.0}});

// How far the document is filled before the keys are timed: until the layout is at least as tall
// as the window, or until the model takes no further line.
enum class Filled { Window, Page };

// Types and erases near the top, where the most text lies behind the caret.
void Keystroke(benchmark::State& state, Filled filled) {
    Editor();
    g_htmlMode.defaultFontNo = static_cast<int>(TableFace::Mincho);
    auto& document = static_cast<CHtwDoc&>(*g_htmlTemplate->NewDocument());
    CHtwEV& window = static_cast<CHtwView*>(document.Views().front())->EditWindow();
    Settle();

    HtwModel& model = document.Model();
    const std::string line = Sjis("日本語と Latin text の行\r\n");
    const auto isFilled = [&] {
        if (filled == Filled::Window) return model.Layout().Height() >= window.viewport()->height();
        // Asking for one more than the line keeps room for the typed letter: the last line goes in
        // only while its size + 1 still fits, so at least 1 is left when the loop stops.
        return !model.HasRoomFor(static_cast<int>(line.size()) + 1);
    };
    CHtwTextBuffer run;
    run.Append(line);
    while (!isFilled()) model.Replace({}, run);
    QTest::keyClick(&window, Qt::Key_Down);
    // The fill is laid out and painted here, ahead of the loop, where the timing starts.
    Settle();

    bool erase = false;
    for ([[maybe_unused]] auto iteration : state) {
        // The first pass types a letter, the second erases it, and so on. The text thus stays
        // within one character of its filled size, however many iterations run.
        QTest::keyClick(&window, std::exchange(erase, !erase) ? Qt::Key_Backspace : Qt::Key_A);
        // Without this, a repaint that the key only queued would fall outside its own iteration.
        QCoreApplication::processEvents();
    }
    document.OnCloseDocument();
    Settle();
}

void VisualKeystrokeScreenful(benchmark::State& state) {
    Keystroke(state, Filled::Window);
}
BENCHMARK(VisualKeystrokeScreenful);

void VisualKeystrokeFullPage(benchmark::State& state) {
    Keystroke(state, Filled::Page);
}
BENCHMARK(VisualKeystrokeFullPage);

}  // namespace
