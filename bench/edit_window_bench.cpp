// The edit window against QPlainTextEdit, in the same font and at the same size.
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "harness.h"
#include "platform/fonts.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

constexpr int kLargeFile = 99'000;
constexpr int kSmallFile = 100;
constexpr int kKeysPerRun = 400;

enum class Look { Plain, Source };

std::string WriteSource(int lines) {
    return Editor().Home().Write("source.cpp", SourceText(lines));
}

// An open file, under a Normal cabinet or a C++ one that numbers text lines.
class OpenFile {
public:
    // The settings are put in place before the document opens, so that the first paint already
    // uses them.
    OpenFile(const std::string& path, Look look) {
        g_cabinet.ResetSettings(look == Look::Source ? DocumentType::Cpp : DocumentType::Normal);
        // Both are set on each construction, to false for Plain, so a Source file opened earlier
        // leaves no trace in a later Plain one.
        g_cabinet.live.form.numberTextLines = g_colorAreaComment = look == Look::Source;
        g_cabinet.live.form.autoIndent = 0;  // so that one Backspace takes Enter back
        document_ = App().OpenDocumentFile(path);
        Settle();
    }
    ~OpenFile() {
        document_->OnCloseDocument();
        // Yardstick reads its font from the live cabinet, so the Normal settings are put back for
        // whatever runs next.
        g_cabinet.ResetSettings(DocumentType::Normal);
        Settle();
    }

private:
    Document* document_;
};

class Yardstick : public QPlainTextEdit {
public:
    // Font and size are copied from the editor, which must therefore be running. WriteSource sees
    // to that: it calls Editor() while the path argument is evaluated.
    explicit Yardstick(const std::string& path) {
        setFont(ToQFont(g_cabinet.live.form.font, logicalDpiY()));
        resize(ActiveEditWindow()->size());
        QFile file(QString::fromStdString(path));
        // The Text flag turns CR LF into LF while reading, so that no CR reaches the document.
        file.open(QFile::ReadOnly | QFile::Text);
        setPlainText(QString::fromLatin1(file.readAll()));
        show();
        activateWindow();
        Settle();
    }
    ~Yardstick() override { MainFrame().activateWindow(); }
};

// keyClick delivers the key at once, but the repaint it asks for is still queued. Without
// processEvents the time would leave out the painting.
void PressAndPaint(QWidget& window, Qt::Key key) {
    QTest::keyClick(&window, key);
    QCoreApplication::processEvents();
}

void OpenLargeFile(benchmark::State& state) {
    const std::string path = WriteSource(kLargeFile);
    for (auto _ : state) {
        // The optional lets the file be closed by hand while the clock stands still. As a plain
        // local it would close at the end of the scope, inside the measured time.
        std::optional<OpenFile> file(std::in_place, path, Look::Plain);
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenLargeFile)->Iterations(10);

void OpenLargeFileInYardstick(benchmark::State& state) {
    const std::string path = WriteSource(kLargeFile);
    for (auto _ : state) {
        std::optional<Yardstick> window(std::in_place, path);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenLargeFileInYardstick)->Iterations(3);

// Returns the bytes in use while the file is still open, since OpenFile closes it only after the
// result is computed. The typed letter makes whatever the first edit allocates count too.
double HeapAfterTypingIn(int lines) {
    const OpenFile file(WriteSource(lines), Look::Plain);
    PressAndPaint(*ActiveEditWindow(), Qt::Key_X);
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and are missing from uordblks, so hblkhd is
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void LargeFileMemory(benchmark::State& state) {
    for (auto _ : state) {
        // The same steps with a file of no lines give the share of the editor and its window,
        // which is then subtracted. The counter "bytes" takes the place of the time in the report.
        const double empty = HeapAfterTypingIn(0);
        state.counters["bytes"] = HeapAfterTypingIn(kLargeFile) - empty;
    }
}
BENCHMARK(LargeFileMemory)->Iterations(1);

void LargeFileSize(benchmark::State& state) {
    // 99,000 lines of 78 bytes make 7,722,000 bytes. With the goal of 1.5, the open file may take
    // up to 11,583,000 bytes of heap.
    for (auto _ : state) state.counters["bytes"] = static_cast<double>(SourceText().size());
}
BENCHMARK(LargeFileSize)->Iterations(1);

// A letter and the Backspace that takes it away, each with its repaint. One time in eight the
// letter is Enter, which adds a row.
void TypeKeys(benchmark::State& state, QWidget& window) {
    const auto type = [&](Qt::Key key) {
        PressAndPaint(window, key);
        PressAndPaint(window, Qt::Key_Backspace);
    };
    // One pair of keys goes ahead of the loop, so that the cost of the first edit is not measured.
    type(Qt::Key_X);
    int count = 0;
    // One iteration is two key presses with two repaints, and it leaves the text as it was. Of 400
    // iterations, numbers 8, 16 and so on up to 400 press Enter, 50 in all.
    for (auto _ : state) type(++count % 8 == 0 ? Qt::Key_Return : Qt::Key_X);
}

// The argument of these is the caret's place, in percent of the file.
int LineAt(const benchmark::State& state, int lines) {
    // Multiplying before dividing keeps the precision: 50 percent of 99,000 lines is 50 * 98,999 /
    // 100 = 49,499, and 100 percent is 98,999, the last line counted from 0.
    return static_cast<int>(state.range(0)) * (lines - 1) / 100;
}

void Keystroke(benchmark::State& state, int lines, Look look) {
    const OpenFile file(WriteSource(lines), look);
    ActiveTextView()->GotoLine(LineAt(state, lines), 10);
    // Enter repaints all rows below it, so the caret has the same place on screen in every file.
    CQuenzEV& window = *ActiveEditWindow();
    window.ScrollToRow(window.Caret().row - window.VisibleRows() / 2);
    TypeKeys(state, window);
}

void KeystrokeInYardstick(benchmark::State& state) {
    Yardstick window(WriteSource(kLargeFile));
    QTextCursor cursor(window.document()->findBlockByNumber(LineAt(state, kLargeFile)));
    // Ten characters to the right, the same column that Keystroke passes to GotoLine.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
    window.setTextCursor(cursor);
    window.centerCursor();
    TypeKeys(state, window);
}

// The argument becomes the end of the reported name, as in "Keystroke/large/50", which
// AddKeystrokeGoals spells out again. Each repetition calls the benchmark anew, file and all, and
// gives one value, so the report takes the median of three.
void AtEachPlace(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0)->Arg(50)->Arg(100)->Iterations(kKeysPerRun)->Repetitions(3);
}
BENCHMARK_CAPTURE(Keystroke, large, kLargeFile, Look::Plain)->Apply(AtEachPlace);
BENCHMARK_CAPTURE(Keystroke, small, kSmallFile, Look::Plain)->Apply(AtEachPlace);
BENCHMARK_CAPTURE(Keystroke, large_source, kLargeFile, Look::Source)->Apply(AtEachPlace);
BENCHMARK_CAPTURE(Keystroke, small_source, kSmallFile, Look::Source)->Apply(AtEachPlace);
BENCHMARK(KeystrokeInYardstick)->Apply(AtEachPlace);

void PageColouredText(benchmark::State& state) {
    const OpenFile file(WriteSource(kLargeFile), Look::Source);
    // With 400 key presses the end of the 99,000 lines is not reached as long as a page moves by
    // no more than 247 rows.
    for (auto _ : state) PressAndPaint(*ActiveEditWindow(), Qt::Key_PageDown);
}
BENCHMARK(PageColouredText)->Iterations(kKeysPerRun)->Repetitions(3);

void PageInYardstick(benchmark::State& state) {
    Yardstick window(WriteSource(kLargeFile));
    for (auto _ : state) PressAndPaint(window, Qt::Key_PageDown);
}
BENCHMARK(PageInYardstick)->Iterations(kKeysPerRun)->Repetitions(3);

// The names must match the registered ones to the letter, since the report leaves out a goal whose
// name has no value, without a message.
bool AddKeystrokeGoals(const std::string& place, const std::string& percent) {
    const std::string key = "Keystroke at the " + place;
    const std::string plain = "Keystroke/large/" + percent;
    const std::string source = "Keystroke/large_source/" + percent;
    const std::string yardstick = "KeystrokeInYardstick/" + percent;
    return AddGoals({
        {key + " / QPlainTextEdit", plain, yardstick, 1},
        {key + " / in a 100-line file", plain, "Keystroke/small/" + percent, 1.5},
        {key + ", C++ and line numbers / QPlainTextEdit", source, yardstick, 1},
        {key + ", C++ and line numbers / in a 100-line file", source,
         "Keystroke/small_source/" + percent, 1.5},
    });
}

// AddGoals returns true, so the chain of && does not stop early, and it fixes the order of the
// rows: these three first, then top, middle and end.
const bool kGoals =
    AddGoals({
        {"Open 99,000 lines to first paint / QPlainTextEdit", "OpenLargeFile",
         "OpenLargeFileInYardstick", 0.1},
        {"Memory above an empty window / the file's size", "LargeFileMemory", "LargeFileSize", 1.5},
        {"Paging through coloured text / plain text in QPlainTextEdit", "PageColouredText",
         "PageInYardstick", 1},
    }) &&
    AddKeystrokeGoals("top", "0") && AddKeystrokeGoals("middle", "50") &&
    AddKeystrokeGoals("end", "100");

}  // namespace
