#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTimer>

#include "base/files.h"
#include "custom/model/operation_recorder.h"
#include "harness.h"
#include "text/model/chunk_reader.h"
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

// What the bench has written is written out before it measures, so that the system's writing it
// back later does not fall into the time of another row.
std::string Written(const std::string& path) {
    sync();
    return path;
}

// 2,000 files of 50 KB with one hit each.
const std::string& FileTree() {
    static const std::string folder = [] {
        const std::string half = SourceText(320);
        for (int i = 0; i < 2000; ++i) {
            Editor().Home().Write(
                "tree/" + std::to_string(i % 20) + "/" + std::to_string(i) + ".cpp",
                half + "int FindThisName();\r\n" + half);
        }
        return Written(Editor().Home().Path("tree"));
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

// The most heap that is in use during a search, beyond what was before, in every thread's arena,
// with the buffers that the files are read into.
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
        return info.uordblks + info.hblkhd + ReadBuffer::MappedBytes();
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

// The shapes of work that a user meets: each is searched with the whole command, and by ripgrep
// with its own threads, and both must list the same lines of the same files.

struct Shape {
    std::string folder;
    std::string find;
    MatchOptions options;
    long hits = 0;
    bool cold = false;  // no file is in the system's cache when a search begins
};

std::string HitBlock() {
    static const std::string half = SourceText(320);
    return half + "int FindThisName();\r\n" + half;
}

// `count` files, `perFolder` to a folder, made by `text`.
std::string MakeTree(const std::string& name, int count, int perFolder,
                     const std::function<std::string(int)>& text) {
    for (int i = 0; i < count; ++i) {
        Editor().Home().Write(
            name + "/" + std::to_string(i / perFolder) + "/" + std::to_string(i) + ".cpp", text(i));
    }
    return Written(Editor().Home().Path(name));
}

// 20,000 files of 50 KB with one hit each.
const std::string& WideTree() {
    static const std::string folder = MakeTree("wide", 20'000, 100, [](int) { return HitBlock(); });
    return folder;
}

// 10,000 files of 50 KB with 9 hits each.
const std::string& HitsTree() {
    static const std::string folder = MakeTree("hits", 10'000, 100, [](int) {
        const std::string part = SourceText(71);
        std::string text;
        for (int i = 0; i < 9; ++i) text += part + "int FindThisName();\r\n";
        return text;
    });
    return folder;
}

// 200,000 files of under 30 bytes in 200 folders, every tenth with a hit.
const std::string& SmallFiles() {
    static const std::string folder = MakeTree("small", 200'000, 1000, [](int i) {
        return std::string(i % 10 == 0 ? "int FindThisName();\r\n" : "int other;\r\n");
    });
    return folder;
}

// One file of 500 MB with a hit in every 50 KB.
const std::string& LargeFile() {
    static const std::string folder = [] {
        const std::string block = HitBlock();
        std::string text;
        text.reserve(block.size() * 10'000);
        for (int i = 0; i < 10'000; ++i) text += block;
        Editor().Home().Write("large/one.cpp", text);
        return Written(Editor().Home().Path("large"));
    }();
    return folder;
}

// Drops the files of the folder from the system's cache. They are written out first, since the
// system keeps what it has not written.
void DropFromCache(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const int fd = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

// The same outside the time measured.
void DropUntimed(benchmark::State& state, const std::string& folder) {
    state.PauseTiming();
    DropFromCache(folder);
    state.ResumeTiming();
}

// The file and line of each hit, in order, as "path:line".
using HitPlaces = std::vector<std::string>;

std::map<std::string, HitPlaces>& OurPlaces() {
    static std::map<std::string, HitPlaces> places;
    return places;
}

HitPlaces SortedPlaces(std::string_view text, char afterPath) {
    HitPlaces places;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == text.npos) end = text.size();
        const std::string_view line = text.substr(begin, end - begin);
        const std::size_t open = line.find(afterPath);
        const std::size_t close = line.find(afterPath == '(' ? ')' : ':', open + 1);
        if (open != line.npos && close != line.npos) {
            places.push_back(std::string(line.substr(0, open)) + ":" +
                             std::string(line.substr(open + 1, close - open - 1)));
        }
        begin = end + 1;
    }
    std::ranges::sort(places);
    return places;
}

void FindInFilesShape(benchmark::State& state, const Shape& shape) {
    const FindInFilesRequest request{shape.find, shape.folder + "/*.*", shape.options, true};
    g_operationRecorder.StartRecording();
    g_operationRecorder.RecordFrameCommand(Cmd::FindInFiles, EncodeRequest(request));
    g_operationRecorder.StopRecording();
    BoxCloser closer;
    for (auto _ : state) {
        if (shape.cold) DropUntimed(state, shape.folder);
        g_operationRecorder.Play();
        state.PauseTiming();
        const std::string_view text = ActiveEditWindow()->Text().View();
        if (std::ranges::count(text, '\n') != shape.hits) state.SkipWithError("hits were missed");
        OurPlaces()[shape.folder + shape.find] = SortedPlaces(text, '(');
        Close(ActiveEditWindow()->Doc());
        state.ResumeTiming();
    }
}

void RipgrepShape(benchmark::State& state, const Shape& shape) {
    QProcess search;
    search.setEnvironment({"LC_ALL=C"});
    search.setProgram("rg");
    const QString options = shape.options.regularExpression ? "-ni" : "-nFi";
    search.setArguments(
        {options, QString::fromStdString(shape.find), QString::fromStdString(shape.folder)});
    const std::string output = Editor().Home().Path("hits.txt");
    search.setStandardOutputFile(QString::fromStdString(output));
    for (auto _ : state) {
        if (shape.cold) DropUntimed(state, shape.folder);
        search.start();
        if (!search.waitForFinished(-1) || search.exitCode() != 0) {
            state.SkipWithError("the search failed");
            return;
        }
    }
    const HitPlaces places = SortedPlaces(ReadFile(output, SIZE_MAX).bytes, ':');
    if (std::ssize(places) != shape.hits) state.SkipWithError("hits were missed");
    if (places != OurPlaces()[shape.folder + shape.find])
        state.SkipWithError("the hits differ from those of Find In Files");
}

constexpr MatchOptions kExpression{.regularExpression = true};

// Each shape's two rows, ours first.
void AddShape(const char* name, const std::function<Shape()>& shape, int iterations) {
    const auto ours = [shape](benchmark::State& state) { FindInFilesShape(state, shape()); };
    const auto theirs = [shape](benchmark::State& state) { RipgrepShape(state, shape()); };
    for (const auto& [prefix, run] :
         {std::pair{"FindInFiles", std::function<void(benchmark::State&)>(ours)},
          std::pair{"Ripgrep", std::function<void(benchmark::State&)>(theirs)}}) {
        benchmark::RegisterBenchmark((std::string(prefix) + name).c_str(), run)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    }
}

const bool kShapes = [] {
    AddShape(
        "WideTree",
        [] {
            return Shape{WideTree(), "findthisname", {}, 20'000};
        },
        5);
    AddShape(
        "ManyHits",
        [] {
            return Shape{HitsTree(), "findthisname", {}, 90'000};
        },
        5);
    AddShape(
        "SmallFiles",
        [] {
            return Shape{SmallFiles(), "findthisname", {}, 20'000};
        },
        5);
    AddShape(
        "Expression",
        [] {
            return Shape{WideTree(), "find[a-z]*name", kExpression, 20'000};
        },
        5);
    AddShape(
        "LargeFile",
        [] {
            return Shape{LargeFile(), "findthisname", {}, 10'000};
        },
        5);
    AddShape(
        "ColdTree",
        [] {
            return Shape{WideTree(), "findthisname", {}, 20'000, true};
        },
        3);
    return true;
}();

// A hit begins at each "a" of a line of one megabyte, and of two, and runs to its end. The two
// take turns, so that what the machine does meanwhile weighs on both alike; the counters "one" and
// "two" are the median seconds of each.
void RepeatOverLongLine(benchmark::State& state) {
    class Counter : public FileSearchObserver {
    public:
        void OnFile(const std::string&) override {}
        void OnResultLine(std::string_view) override { ++lines; }
        bool GoesOn() override { return true; }
        long lines = 0;
    };
    const std::array<const char*, 2> names = {"one", "two"};
    std::array<std::string, 2> paths;
    std::array<std::vector<double>, 2> seconds;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i] = Editor().Home().Write(std::string("repeat/") + names[i] + ".txt",
                                         std::string((i + 1) << 20, 'a') + "hit\r\n");
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            Counter counter;
            const auto start = std::chrono::steady_clock::now();
            FileSearch({"a*hit", paths[i], kExpression, false}, TextCode::ShiftJis).Run(counter);
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            seconds[i].push_back(taken.count());
            if (counter.lines != static_cast<long>((i + 1) << 20) + 1)
                state.SkipWithError("hits were missed");
        }
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::ranges::sort(seconds[i]);
        state.counters[names[i]] = seconds[i][seconds[i].size() / 2];
    }
}
BENCHMARK(RepeatOverLongLine)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// 16 files, each a line of 2 MB of "a" and then "hit", on that many workers: a repeat sees each
// line whole, and only two workers may hold one at a time, whatever their number. The hit is at
// the end of the line, so that the heap is that of the lines read, not of the result lines.
void LongLinesMemory(benchmark::State& state) {
    const std::string line = std::string(2 << 20, 'a') + "hit\r\n";
    for (int i = 0; i < 16; ++i) Editor().Home().Write("long/" + std::to_string(i), line);
    const FindInFilesRequest request{"b*hit", Editor().Home().Path("long/*"), kExpression, false};
    for (auto _ : state) {
        HeapWatch watch;
        FileSearch search(request, TextCode::ShiftJis);
        search.Start(static_cast<int>(state.range()));
        if (search.Run(watch).hits != 16) state.SkipWithError("hits were missed");
        state.counters["bytes"] = watch.Bytes();
    }
}
BENCHMARK(LongLinesMemory)->Arg(1)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    {"a*hit, a hit at each byte of a line of 2 MB, against 1 MB", "RepeatOverLongLine:two",
     "RepeatOverLongLine:one", 2.5},
    {"Memory of b*hit over 16 lines of 2 MB on 12 workers, against 1", "LongLinesMemory/12",
     "LongLinesMemory/1", 4},
    {"20,000 files of 50 KB, one hit each, against ripgrep", "FindInFilesWideTree",
     "RipgrepWideTree", 1},
    {"90,000 hits in 10,000 files of 50 KB, against ripgrep", "FindInFilesManyHits",
     "RipgrepManyHits", 1},
    {"200,000 files of under 30 bytes in 200 folders, against ripgrep", "FindInFilesSmallFiles",
     "RipgrepSmallFiles", 1},
    {"find[a-z]*name over the 20,000 files, against ripgrep", "FindInFilesExpression",
     "RipgrepExpression", 1},
    {"One file of 500 MB, against ripgrep", "FindInFilesLargeFile", "RipgrepLargeFile", 1},
    {"The 20,000 files, none in the cache, against ripgrep", "FindInFilesColdTree",
     "RipgrepColdTree", 1},
});

}  // namespace
