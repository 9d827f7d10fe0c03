#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTimer>

#include "base/files.h"
#include "custom/model/operation_recorder.h"
#include "harness.h"
#include "text/model/file_search.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

// Closes the box with the counts as soon as it is up.
class BoxCloser : public QObject {
public:
    BoxCloser() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->inherits("QMessageBox")) {
            QTimer::singleShot(0, static_cast<QDialog*>(watched), &QDialog::accept);
        }
        return false;
    }
};

Document& OpenSource() {
    static const std::string path = Editor().Home().Write("replace.txt", SourceText());
    Document& document = *App().OpenDocumentFile(path);
    Settle();
    return document;
}

void Close(Document& document) {
    document.OnCloseDocument();
    Settle();
}

void OpenForReplaceAll(benchmark::State& state) {
    Close(OpenSource());
    for (auto _ : state) {
        Document& document = OpenSource();
        state.PauseTiming();
        Close(document);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenForReplaceAll)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void ReplaceAll(benchmark::State& state) {
    Editor();
    BoxCloser closer;
    for (auto _ : state) {
        state.PauseTiming();
        Document& document = OpenSource();
        state.ResumeTiming();
        ActiveEditWindow()->RunSearchRequest({SearchAction::ReplaceAll, "needle", "haystack"});
        Settle();
        state.PauseTiming();
        if (ActiveEditWindow()->Text().Length() != 99'000 * 80)
            state.SkipWithError("hits were missed");
        Close(document);
        state.ResumeTiming();
    }
}
BENCHMARK(ReplaceAll)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// 2,000 files of 50 KB with one hit each.
const std::string& FileTree() {
    static const std::string folder = [] {
        const std::string half = SourceText(320);
        for (int i = 0; i < 2000; ++i) {
            Editor().Home().Write(
                "tree/" + std::to_string(i % 20) + "/" + std::to_string(i) + ".cpp",
                half + "int FindThisName();\r\n" + half);
        }
        return Editor().Home().Path("tree");
    }();
    return folder;
}

// The whole command, with its progress dialog, its result document and its message.
void FindInFiles(benchmark::State& state) {
    const FindInFilesRequest request{"findthisname", FileTree() + "/*.*"};
    g_operationRecorder.StartRecording();
    g_operationRecorder.RecordFrameCommand(Cmd::FindInFiles, EncodeRequest(request));
    g_operationRecorder.StopRecording();
    BoxCloser closer;
    double processor = 0;
    for (auto _ : state) {
        const double before = ProcessorTime(RUSAGE_SELF);
        g_operationRecorder.Play();
        processor += ProcessorTime(RUSAGE_SELF) - before;
        state.PauseTiming();
        const RowIndex& rows = ActiveEditWindow()->Rows();
        if (rows.TextLineOfRow(rows.RowCount()) != 2000) state.SkipWithError("hits were missed");
        Close(ActiveEditWindow()->Doc());
        state.ResumeTiming();
    }
    state.counters["processor"] = processor / static_cast<double>(state.iterations());
}
BENCHMARK(FindInFiles)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Runs a program that lists the hits in the tree, and counts their lines.
void SearchTreeWith(benchmark::State& state, const QString& program, const QStringList& options) {
    QProcess search;
    search.setEnvironment({"LC_ALL=C"});
    search.setProgram(program);
    search.setArguments(options + QStringList{"findthisname", QString::fromStdString(FileTree())});
    // grep stops at a file's first hit when its output goes to the null device.
    const std::string output = Editor().Home().Path("hits.txt");
    search.setStandardOutputFile(QString::fromStdString(output));
    double processor = 0;
    for (auto _ : state) {
        const double before = ProcessorTime(RUSAGE_CHILDREN);
        search.start();
        if (!search.waitForFinished() || search.exitCode() != 0) {
            state.SkipWithError("the search failed");
            return;
        }
        processor += ProcessorTime(RUSAGE_CHILDREN) - before;
    }
    if (std::ranges::count(ReadFile(output, SIZE_MAX).bytes, '\n') != 2000)
        state.SkipWithError("hits were missed");
    state.counters["processor"] = processor / static_cast<double>(state.iterations());
}

void Grep(benchmark::State& state) {
    SearchTreeWith(state, "grep", {"-rnFi"});
}
BENCHMARK(Grep)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// On one thread, to weigh the work alone.
void Ripgrep(benchmark::State& state) {
    SearchTreeWith(state, "rg", {"-j1", "-nFi"});
}
BENCHMARK(Ripgrep)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// With as many threads as it chooses, as a user runs it.
void RipgrepThreads(benchmark::State& state) {
    SearchTreeWith(state, "rg", {"-nFi"});
}
BENCHMARK(RipgrepThreads)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The most heap that is in use during a search, beyond what was before, in every thread's arena.
// A thread of its own looks at it while the search runs, and so does each step of the search, but
// not more often than the heap can be read without slowing the workers.
class HeapWatch : public FileSearchObserver {
public:
    HeapWatch()
        : sampler_([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  Sample();
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    void OnFile(const std::string&) override {}
    void OnResultLine(std::string_view) override {}
    bool GoesOn() override {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastStep_ >= std::chrono::microseconds(100)) {
            lastStep_ = now;
            Sample();
        }
        return true;
    }
    double Bytes() const { return static_cast<double>(peak_ - start_); }

private:
    static std::size_t InUse() {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }
    void Sample() {
        const std::size_t now = InUse();
        std::size_t peak = peak_.load();
        while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
        }
    }

    std::size_t start_ = InUse();
    std::atomic<std::size_t> peak_ = start_;
    std::chrono::steady_clock::time_point lastStep_;
    std::jthread sampler_;  // last, so that it ends first
};

// The file is one line of that many megabytes.
void FindInFileMemory(benchmark::State& state) {
    const std::string path =
        Editor().Home().Write("line.txt", std::string(state.range() << 20, 'x'));
    for (auto _ : state) {
        HeapWatch watch;
        FileSearch({"needle", path, {}, false}, TextCode::ShiftJis).Run(watch);
        state.counters["bytes"] = watch.Bytes();
    }
}
BENCHMARK(FindInFileMemory)->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

// As many files as there are workers, and more, of that many megabytes, in which every line is a
// hit: each worker reads a file, and has more result lines than it may hold.
void FindInTreeMemory(benchmark::State& state) {
    const std::string line = "needle" + std::string(56, '-') + "\r\n";
    std::string text;
    for (std::size_t size = state.range() << 20; text.size() < size;) text += line;
    const std::string folder = "lines" + std::to_string(state.range());
    for (int i = 0; i < 16; ++i) Editor().Home().Write(folder + "/" + std::to_string(i), text);
    text = {};
    const FindInFilesRequest request{"needle", Editor().Home().Path(folder + "/*"), {}, false};
    for (auto _ : state) {
        HeapWatch watch;
        FileSearch(request, TextCode::ShiftJis).Run(watch);
        state.counters["bytes"] = watch.Bytes();
    }
}
BENCHMARK(FindInTreeMemory)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

void RegexOverMegabytes(benchmark::State& state) {
    const std::string text(state.range() << 20, 'a');
    const TextMatcher matcher("a*a*a*a*b", {.regularExpression = true});
    const SearchSpan span{text};
    for (auto _ : state) benchmark::DoNotOptimize(matcher.Find(span, span.Whole()));
}
BENCHMARK(RegexOverMegabytes)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

const bool kGoals = AddGoals({
    {"Replace All of 99,000 hits, against opening the file", "ReplaceAll", "OpenForReplaceAll", 10},
    {"Find In Files over 100 MB, against grep", "FindInFiles", "Grep", 1},
    {"Find In Files over 100 MB, against ripgrep on one thread, in processor time",
     "FindInFiles:processor", "Ripgrep:processor", 1},
    {"Find In Files over 100 MB, against ripgrep with its own threads", "FindInFiles",
     "RipgrepThreads", 1},
    {"Memory to search a file of 100 MB, against 1 MB", "FindInFileMemory/100",
     "FindInFileMemory/1", 1.1},
    {"Memory to search 16 files of 16 MB of hits, against 4 MB", "FindInTreeMemory/16",
     "FindInTreeMemory/4", 1.1},
    {"a*a*a*a*b over 2 MB, against 1 MB", "RegexOverMegabytes/2", "RegexOverMegabytes/1", 2.5},
});

}  // namespace
