#include "text/model/file_search.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ranges>
#include <thread>

#include "shell/model/settings.h"
#include "support/bytes.h"
#include "support/no_threads.h"
#include "support/temp_dir.h"
#include "text/model/file_walk.h"
#include "text/model/tag_line.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Lines = std::vector<std::string>;

constexpr MatchOptions kRegex{.regularExpression = true};

class FindInFiles : public testing::Test, private FileSearchObserver {
protected:
    void TearDown() override {
        g_multiText = 0;
        g_isShiftJisFont = false;
        g_crlfEqualSjis = 0;
    }

    // The result lines, without the folder and the line end.
    Lines Search(const std::string& find, MatchOptions options = {},
                 const std::string& pattern = "*.*", TextCode code = TextCode::ShiftJis) {
        lines_.clear();
        const FindInFilesRequest request{find, *ResolveFindPattern(pattern, dir_.Path()), options};
        FileSearch search(request, code);
        if (beforeStart_) beforeStart_();
        search.Start(workers_);
        if (afterStart_) afterStart_();
        counts_ = search.Run(*this);
        EXPECT_EQ(counts_.hits, std::ssize(lines_));
        return lines_;
    }

    TempDir dir_;
    FileSearchCounts counts_;
    int workers_ = 0;
    std::size_t stopAfter_ = SIZE_MAX;
    bool slowStart_ = false;  // the first line is taken late, so that the workers run ahead
    std::function<void()> beforeStart_;
    std::function<void()> afterStart_;

private:
    void OnFile(const std::string&) override {}
    void OnResultLine(std::string_view line) override {
        if (slowStart_ && lines_.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(line.ends_with("\r\n"));
        line.remove_suffix(2);
        lines_.emplace_back(line.substr(dir_.Path().size() + 1));
    }
    bool GoesOn() override { return lines_.size() < stopAfter_; }

    Lines lines_;
};

TEST_F(FindInFiles, NumbersLinesByTheFilesOwnLineEndAcrossChunks) {
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        std::string text;
        Lines expected;
        for (int line = 1; line <= 9000; ++line) {
            const bool isHit = line % 7 == 0;
            const std::string content = Repeat("x", line % 23) + (isHit ? "Needle" : "needl");
            if (isHit) expected.push_back("a(" + std::to_string(line) + "): " + content);
            text += content + end;
        }
        dir_.Write("a", text);
        EXPECT_EQ(Search("needle"), expected);
        EXPECT_EQ(Search("needle$", kRegex), expected);
        EXPECT_EQ(Search("^x*needle", kRegex), expected);
        EXPECT_EQ(Search("^", kRegex).size(), 9000u);
    }
}

// The file is read in several parts. A NUL ends the text of its chunk, which holds some hundred
// lines here, and no more.
TEST_F(FindInFiles, NumbersLinesAcrossReadsAndANulHidesOnlyTheRestOfItsChunk) {
    using namespace std::string_literals;
    for (const std::string end : {"\r\n", "\n"}) {
        std::string text;
        Lines expected;
        for (int line = 1; line <= 12'000; ++line) {
            std::string content(100 - end.size(), '-');
            if (line % 997 == 0) {
                content.replace(static_cast<std::size_t>(line % 90), 3, "hit");
                expected.push_back("a(" + std::to_string(line) + "): " + content);
            } else if (line == 1 || line == 7000) {
                content.replace(20, 7, "hit\0hit"s);
                expected.push_back("a(" + std::to_string(line) + "): " + content.substr(0, 23));
            }
            text += content + end;
        }
        dir_.Write("a", text);
        EXPECT_EQ(Search("hit"), expected);
    }
}

TEST_F(FindInFiles, ALineEndSplitByAChunkIsOne) {
    for (int shift = -2; shift <= 1; ++shift) {
        dir_.Write("a", "\n" + Repeat("x", kChunkSize + shift - 1) + "\r\nhit");
        EXPECT_THAT(Search("hit"), ElementsAre("a(3): hit")) << shift;
    }
}

TEST_F(FindInFiles, FindsAHitOnceWhereverALongLineIsCut) {
    g_isShiftJisFont = true;
    for (const int cut : {kChunkSize - 512, kChunkSize}) {
        for (int before = cut - 8; before <= cut + 2; ++before) {
            dir_.Write("a", Repeat("-", before % 2) + Repeat(Sjis("ャ"), before / 2) + "needle" +
                                Repeat(Sjis("ア"), 40'000) + "\nneedle\n");
            for (const MatchOptions options : {MatchOptions{}, kRegex}) {
                EXPECT_THAT(Search("needle", options),
                            ElementsAre(StartsWith("a(1): needle" + Sjis("ア")), "a(2): needle"));
                EXPECT_THAT(Search("A", {.matchCase = true,
                                         .regularExpression = options.regularExpression}),
                            ElementsAre());
            }
        }
    }
    dir_.Write("a", "<" + Repeat("x", 100'000) + ">\n");
    EXPECT_THAT(Search("<x*>", kRegex), ElementsAre(StartsWith("a(1): <xxx")));
    EXPECT_THAT(Search("^x", kRegex), ElementsAre());
}

// A hit begins at each "a" and runs to the end of the line: the next hit is found without reading
// the rest of the line again.
TEST(FileScan, ReadsALongLineOfRepeatHitsOnce) {
    class Lines : public ScanSink {
    public:
        void OnResultLine(std::string_view line) override { numbers.push_back(TagLineOf(line)); }
        bool GoesOn() override { return true; }
        std::vector<std::string> numbers;

    private:
        static std::string TagLineOf(std::string_view line) {
            return std::string(line.substr(0, line.find(')') + 1));
        }
    };
    TempDir dir;
    constexpr int kRun = 5000;
    const std::string line = Repeat("a", kRun) + "hit";
    const std::string path = dir.Write("a", line + "\r\n" + line + "\r\n");
    for (const std::string& find : {std::string("a*hit"), std::string("a+h.t$")}) {
        const TextMatcher matcher(find, kRegex);
        const ScanSettings settings{.code = TextCode::ShiftJis,
                                    .longestLine = 1 << 20,
                                    .findLength = static_cast<int>(find.size())};
        Lines lines;
        const long before = RegexMatcher::CharactersRead();
        FileScanner(matcher, settings).Scan(path, {AT_FDCWD, path.c_str()}, lines);
        const long read = RegexMatcher::CharactersRead() - before;

        const std::size_t perLine = find[1] == '*' ? kRun + 1 : kRun;
        ASSERT_EQ(lines.numbers.size(), 2 * perLine) << find;
        EXPECT_EQ(lines.numbers.front(), path + "(1)");
        EXPECT_EQ(lines.numbers[perLine - 1], path + "(1)");
        EXPECT_EQ(lines.numbers[perLine], path + "(2)");
        EXPECT_LE(read, 4 * std::ssize(line) * 2) << find;
    }
}

TEST_F(FindInFiles, ShowsEachHitWithAsMuchOfItsLineAsFits) {
    const std::string near = Repeat("-", 236) + "hit";
    dir_.Write("a", "hit hit\r\n" + near + "\r\n-" + near + Repeat("+", 600) + "\r\n");
    const std::size_t room = 499 - dir_.Path("a").size();
    EXPECT_THAT(Search("hit"), ElementsAre("a(1): hit hit", "a(1): hit hit", "a(2): " + near,
                                           "a(3): hit" + Repeat("+", room - 3)));
}

TEST_F(FindInFiles, WalksBreadthFirstOverRegularFilesOnly) {
    for (const char* name : {"z.c", "a.H", "a.txt", "d1/deep/b.c", "d1/b.h", "d2/b.c"}) {
        dir_.Write(name, "x");
    }
    std::filesystem::create_directory_symlink(dir_.Path(), dir_.Path("d1/loop"));
    std::filesystem::create_symlink("../z.c", dir_.Path("d2/link.c"));
    ASSERT_EQ(mkfifo(dir_.Path("pipe.c").c_str(), 0600), 0);
    EXPECT_THAT(Search("x", {}, "*.c *.h"),
                ElementsAre("z.c(1): x", "a.H(1): x", "d1/b.h(1): x", "d2/b.c(1): x",
                            "d2/link.c(1): x", "d1/deep/b.c(1): x"));
    EXPECT_EQ(counts_.files, 6);

    stopAfter_ = 3;
    EXPECT_EQ(Search("x", {}, "*.c *.h").size(), 3u);
    EXPECT_EQ(counts_.files, 3);
}

// Long files come early, so that later ones end first, and some have more result lines than may
// wait to be taken. The lines still come file by file in the order of the walk, also when the
// search stops while workers wait to hand theirs over.
TEST_F(FindInFiles, HandsBackTheLinesInTheOrderOfTheWalkWhateverTheWorkers) {
    std::map<std::string, Lines> files;  // in the order of the walk, for they are one folder deep
    for (int i = 0; i < 300; ++i) {
        const std::string name = "d" + std::to_string(i % 7) + "/" + std::to_string(1000 + i);
        const int hits = i % 50 == 5 ? 30'000 : i % 3;
        const int before = i % 10 == 0 ? 100'000 : i;
        std::string text = Repeat("-\n", before);
        files[name];  // also without a hit
        for (int k = 0; k < hits; ++k) {
            text += "needle " + std::to_string(k) + "\n";
            files[name].push_back(name + "(" + std::to_string(before + k + 1) + "): needle " +
                                  std::to_string(k));
        }
        dir_.Write(name, text);
    }
    Lines expected;
    long filesToStop = 0;  // that have begun when the 40,000th line comes
    for (const auto& [name, lines] : files) {
        if (expected.size() < 40'000) ++filesToStop;
        expected.insert(expected.end(), lines.begin(), lines.end());
    }

    slowStart_ = true;
    for (const int workers : {1, 8}) {
        workers_ = workers;
        EXPECT_EQ(Search("needle"), expected) << workers;
        EXPECT_EQ(counts_.files, 300);

        stopAfter_ = 40'000;
        const Lines some = Search("needle");
        EXPECT_TRUE(std::ranges::equal(some, expected | std::views::take(40'000))) << workers;
        EXPECT_EQ(counts_.files, filesToStop);
        stopAfter_ = SIZE_MAX;
    }
}

// A repeat sees a line whole, however long. Only one worker beside the oldest file's may hold such
// a line, and a worker that waits for the room still ends when the search stops or is closed.
TEST_F(FindInFiles, HoldsTwoLongLinesAtOnceWhateverTheWorkers) {
    constexpr int kLine = 600'000;
    const std::string text = Repeat("a", kLine) + "hit\n";
    Lines expected;
    for (int i = 0; i < 8; ++i) {
        const std::string name = std::to_string(i);
        dir_.Write(name, text);
        expected.push_back(name + "(1): hit");
    }
    // What a reader grows by for a line of that length.
    std::size_t grows = kChunkSize;
    while (grows < kLine) grows *= 2;
    grows -= ChunkReader::kLoadSize;

    workers_ = 8;
    ReadAhead::TakeMostGrownBytes();
    EXPECT_EQ(Search("x*hit", kRegex), expected);
    const std::size_t most = ReadAhead::TakeMostGrownBytes();
    EXPECT_GE(most, grows);
    EXPECT_LE(most, 2 * grows);

    // A hit at each "a": the oldest file's worker waits for its lines to be taken, and the others
    // for it or for the room.
    stopAfter_ = 1;
    EXPECT_THAT(Search("a*hit", kRegex), ElementsAre(StartsWith("0(1): aaa")));
    {
        const FindInFilesRequest request{"a*hit", *ResolveFindPattern("*.*", dir_.Path()), kRegex};
        FileSearch search(request, TextCode::ShiftJis);
        search.Start(workers_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LE(ReadAhead::TakeMostGrownBytes(), 2 * grows);
}

TEST_F(FindInFiles, TheListOfFoldersGrows) {
    for (int i = 0; i < 400; ++i) dir_.Write(Repeat("d", 200) + std::to_string(i) + "/a", "x");
    EXPECT_EQ(Search("x").size(), 400u);
}

TEST_F(FindInFiles, TheWholeFileMustSatisfyAWordExpression) {
    g_multiText = 1;
    dir_.Write("both", "cat\n" + Repeat("-\n", 40'000) + "dog\n");
    dir_.Write("one", "cat\n");
    EXPECT_THAT(Search("cat and dog"), ElementsAre("both(1): cat", "both(40002): dog"));
}

TEST_F(FindInFiles, ReadsFilesInTheChosenCode) {
    g_isShiftJisFont = true;
    dir_.Write("euc", Iconv("一\n漢字\n", "UTF-8", "EUC-JP"));
    dir_.Write("jis", Iconv("漢字\r\n", "UTF-8", "ISO-2022-JP"));
    EXPECT_THAT(Search(Sjis("字"), {}, "*", TextCode::Auto),
                ElementsAre(Sjis("euc(2): 漢字"), Sjis("jis(1): 漢字")));
    EXPECT_THAT(Search(Sjis("字")), ElementsAre());
}

// Settings change while a search runs, when a document is made or a setting chosen: the search
// keeps to those that were in force when it began.
TEST_F(FindInFiles, KeepsToTheSettingsOfItsStart) {
    g_crlfEqualSjis = 1;
    g_isShiftJisFont = true;
    for (int i = 0; i < 100; ++i) {
        dir_.Write("euc" + std::to_string(i), Iconv("漢字 or\r\n", "UTF-8", "EUC-JP"));
    }
    afterStart_ = [] {
        g_crlfEqualSjis = 0;
        g_isShiftJisFont = false;
    };
    // Taken as Shift JIS for its CR LF, the file is not converted.
    EXPECT_THAT(Search(Sjis("字"), {}, "*", TextCode::Auto), ElementsAre());
    g_crlfEqualSjis = 1;
    g_isShiftJisFont = true;
    g_multiText = 1;
    EXPECT_EQ(Search(Iconv("字 or 漢", "UTF-8", "EUC-JP")).size(), 100u);
    g_multiText = 0;
    // A result line writes the file's name, and cuts its text, by the code page of the start.
    for (int i = 0; i < 100; ++i) dir_.Write("メモ" + std::to_string(i), "hit " + Sjis("字"));
    g_isShiftJisFont = true;
    const Lines lines = Search("hit", {}, "メモ*");
    ASSERT_EQ(lines.size(), 100u);
    for (const std::string& line : lines) EXPECT_THAT(line, StartsWith(Sjis("メモ"))) << line;
}

// Where the system gives no thread, the search reads on the thread that runs it.
TEST_F(FindInFiles, SearchesWithoutThreadsOfItsOwn) {
    dir_.Write("a/b", "x\nx");
    dir_.Write("c", "-\nx");
    std::optional<NoNewThreads> noThreads;
    beforeStart_ = [&] { noThreads.emplace(); };
    afterStart_ = [&] { noThreads.reset(); };
    EXPECT_THAT(Search("x"), ElementsAre("c(2): x", "a/b(1): x", "a/b(2): x"));
    EXPECT_EQ(counts_.files, 2);
}

// Files of the system's own tell no size, and some never end.
TEST_F(FindInFiles, ReadsAFileThatTellsNoSizeNoFurtherThanADocumentCouldHold) {
    struct : ::FileSearchObserver {
        void OnFile(const std::string&) override {}
        void OnResultLine(std::string_view line) override { lines.emplace_back(line); }
        bool GoesOn() override { return true; }
        Lines lines;
    } observer;
    FileSearch search({"Threads:", "/proc/self/pagemap status", {}, false}, TextCode::ShiftJis);
    const FileSearchCounts counts = search.Run(observer);
    EXPECT_EQ(counts.files, 2);
    EXPECT_THAT(observer.lines, ElementsAre(StartsWith("/proc/self/status(")));
}

// The names on disk are UTF-8, bytes of the page, and UTF-8 whose characters the page lacks.
TEST_F(FindInFiles, WritesJapaneseNamesAsTheDocumentShowsThemAndJumpsBackToTheFiles) {
    g_isShiftJisFont = true;
    const std::string names[] = {"資料 2024/メモ(1).txt", Sjis("古い.txt"), "한국.txt"};
    for (const std::string& name : names) dir_.Write(name, "x\nfindme here\n");
    const Lines lines = Search("findme");
    EXPECT_THAT(lines, testing::UnorderedElementsAre(Sjis("資料 2024/メモ(1).txt(2): findme here"),
                                                     Sjis("古い.txt(2): findme here"),
                                                     "한국.txt(2): findme here"));
    for (const std::string& line : lines) {
        const std::optional<TagTarget> target = ParseTagLine(dir_.Path() + "/" + line);
        ASSERT_TRUE(target) << line;
        EXPECT_EQ(target->line, 1);
        EXPECT_TRUE(std::ranges::count(names, target->path.substr(dir_.Path().size() + 1)) == 1)
            << line;
    }
}

TEST(FilePatterns, StartFromTheChosenFolderWhateverItsName) {
    for (const std::string folder : {"/", "/src/", "/my files/", "/a \"b\"/", "/a\"b/"}) {
        EXPECT_THAT(SplitFilePatterns(*ResolveFindPattern("\"x y.c\" sub/*.h /abs/*", folder)),
                    ElementsAre(FilePattern{folder, "x y.c"}, FilePattern{folder + "sub/", "*.h"},
                                FilePattern{"/abs/", "*"}));
    }
    EXPECT_EQ(ResolveFindPattern("/a/*.c", "/src"), "/a/*.c");
    EXPECT_EQ(ResolveFindPattern(Repeat("x", 255), "/src"), "/src/" + Repeat("x", 255));
    EXPECT_EQ(ResolveFindPattern(Repeat("x", 256), "/src"), std::nullopt);
}

TEST(TagLine, NamesAFileAndALine) {
    EXPECT_EQ(ParseTagLine("/a/b.txt(12): f(3)"), (TagTarget{"/a/b.txt", 11}));
    EXPECT_EQ(ParseTagLine("/a (old)/é().c(99999): x"), (TagTarget{"/a (old)/é().c", 99998}));
    for (const char* line :
         {"", "/a/b(0): x", "b.txt(3): x", "/a/b(123456): x", "/a/b(12", "/(1)"}) {
        EXPECT_EQ(ParseTagLine(line), std::nullopt) << line;
    }
    // The file system would see no more of the name than "/etc/passwd".
    EXPECT_EQ(ParseTagLine(std::string_view("/etc/passwd\0x(1): x", 19)), std::nullopt);

    const TempDir dir;
    const std::string path = dir.Write("copy(1).txt", "");
    EXPECT_EQ(ParseTagLine(FormatResultLine(path, 7, "text")), (TagTarget{path, 6}));
}

}  // namespace
