/*
 * Kills saves with SIGKILL at random moments and checks that a whole version of the document
 * survives, in the file or in a kept copy. Each save runs in a forked child, so the test outlives
 * the kill and can read what was left. A layout sets up the document, remembers its identity and
 * hands out the copies. After each trial a torn file is repaired from such a copy, so the next one
 * starts whole. One last undisturbed save must leave no helper files behind.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <vector>

#include "base/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Root may write everywhere and give a file any owner, so a root run saves as this user.
constexpr uid_t kUser = 65534;
const bool kRoot = geteuid() == 0;

// Apart from Ordinary, each kind rules out putting a new file in the old one's place: it would
// break the link, need a writable folder or lose the owner.
enum class Kind { Ordinary, HardLinked, ReadOnlyFolder, ForeignOwner };

struct Case {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    Kind kind;
};

// A document in a folder of its own, and the folder where old bytes wait when that one is closed.
class Layout {
public:
    // The order matters: the file is written before its folder is closed, and its state is
    // recorded last, so that it includes the final owner, mode and number of links.
    explicit Layout(Kind kind) : kind_(kind) {
        fs::create_directories(Docs());
        fs::create_directories(Kept());
        dir_.Write("docs/file", kFirst);
        if (kRoot) {
            // The saving user must be able to pass through this folder to reach the document.
            fs::permissions(dir_.Path(), fs::perms{0755});
            for (const std::string& path : {dir_.Path(), Docs(), Kept(), File()}) {
                EXPECT_EQ(chown(path.c_str(), kUser, kUser), 0) << path;
            }
        }
        // A file of another owner is open to all, since the saver could not write it otherwise.
        fs::permissions(File(), fs::perms{kind == Kind::ForeignOwner ? 0666U : 0640U});
        if (kind == Kind::ForeignOwner) {
            EXPECT_EQ(chown(File().c_str(), 0, 0), 0);
        }
        if (kind == Kind::HardLinked) fs::create_hard_link(File(), Docs() + "/twin");
        if (kind == Kind::ReadOnlyFolder) fs::permissions(Docs(), fs::perms{0555});
        stat(File().c_str(), &status_);
    }
    // Runs before the temporary folder is cleared, which needs write permission on the closed one.
    ~Layout() { fs::permissions(Docs(), fs::perms::owner_all); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // The versions differ in length and in every byte, so a mixture of both equals neither. Their
    // size gives a kill time to land inside a save.
    static inline const std::string kFirst = std::string(2'000'000, 'a');
    static inline const std::string kSecond = std::string(3'000'000, 'b');

    std::string Docs() const { return dir_.Path("docs"); }
    std::string Kept() const { return dir_.Path("kept"); }
    std::string File() const { return dir_.Path("docs/file"); }

    // Runs `save` in a process of the saving user, and returns it.
    pid_t StartSaver(const std::function<bool()>& save) const {
        const pid_t saver = fork();
        if (saver == 0) {
            // The groups go first: once setuid has given up root, the process may no longer change
            // them.
            const bool user =
                !kRoot || (setgroups(0, nullptr) == 0 && setgid(kUser) == 0 && setuid(kUser) == 0);
            // Set in the child only, so the test process keeps its own setting.
            SetKeptCopyFolder(Kept());
            // Leaves without running destructors, because the child's copy of the layout would
            // otherwise delete the folder that the parent still uses.
            _exit(user && save() ? 0 : 1);
        }
        return saver;
    }

    bool Save(const std::string& content) const {
        int status = 0;
        // ReplaceFile returns an error or nothing, so its negation means that the save worked.
        waitpid(StartSaver([&] { return !ReplaceFile(File(), content); }), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The old bytes that cut-off saves left, which the user takes away once she has looked: no
    // save does.
    std::vector<std::string> TakeKeptCopies() const {
        // Copies are removed once read, or a later trial could take an old one for its own proof.
        std::vector<std::string> copies;
        for (const std::string& folder : {Docs(), Kept()}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                // Names such as "file.varno-old-2" match too. Temporary files do not; they are
                // left for the next save to clear.
                if (entry.path().filename().string().find(".varno-old") == std::string::npos) {
                    continue;
                }
                copies.push_back(dir_.Read(fs::relative(entry, dir_.Path()).string()));
                fs::remove(entry);
            }
        }
        return copies;
    }

    // Puts a kept copy's bytes back into the torn file, as the user would.
    void Restore(const std::string& bytes) const {
        // Truncating keeps the same file, so its links, owner and inode stay as they were.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
    }

    // Lists both folders, hidden files included, as paths like "docs/file", so anything a save
    // left behind shows up.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const std::string& folder : {Docs(), Kept()}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                names.insert(fs::relative(entry, dir_.Path()));
            }
        }
        return names;
    }

    // The file has the links, mode, owner and place that it had.
    void ExpectSameIdentity() const {
        struct stat now {};
        ASSERT_EQ(stat(File().c_str(), &now), 0);
        EXPECT_EQ(now.st_mode, status_.st_mode);
        EXPECT_EQ(now.st_uid, status_.st_uid);
        EXPECT_EQ(now.st_nlink, status_.st_nlink);
        // An ordinary file may be replaced by a new one and so change its inode; the other kinds
        // must be written in place.
        if (kind_ != Kind::Ordinary) {
            EXPECT_EQ(now.st_ino, status_.st_ino);
        }
    }

    std::string Read() const { return dir_.Read("docs/file"); }
    std::string ReadTwin() const { return dir_.Read("docs/twin"); }

private:
    TempDir dir_;
    Kind kind_;
    struct stat status_ {};
};

class KillTest : public testing::TestWithParam<Case> {};

TEST_P(KillTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewBytes) {
    if (GetParam().kind == Kind::ForeignOwner && !kRoot) {
        GTEST_SKIP() << "only root can give the file an owner that the saver cannot keep";
    }
    const Layout layout(GetParam().kind);
    const std::string& first = Layout::kFirst;
    const std::string& second = Layout::kSecond;

    // One undisturbed save is timed, so that the kills suit the speed of this machine.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(layout.Save(first));
    const auto oneSave = std::chrono::steady_clock::now() - start;

    std::mt19937 random(7);
    // Up to twice the time of one save, so that kills fall early, in the middle and in the save
    // that follows.
    std::uniform_int_distribution<long> moment(
        0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(oneSave).count());
    for (int trial = 0; trial < 30; ++trial) {
        // Saves the two versions in turn until one fails. The child therefore ends by itself only
        // after an error, which the check for a signal below reports.
        const pid_t saver = layout.StartSaver([&] {
            while (!ReplaceFile(layout.File(), second) && !ReplaceFile(layout.File(), first)) {
            }
            return false;
        });
        usleep(static_cast<useconds_t>(moment(random)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed";

        const std::string found = layout.Read();
        const std::vector<std::string> copies = layout.TakeKeptCopies();
        if (found != first && found != second) {
            // Either version will do, since the loop may have been cut off while writing over the
            // first or the second.
            const auto whole = std::ranges::find_if(
                copies, [&](const std::string& copy) { return copy == first || copy == second; });
            ASSERT_NE(whole, copies.end()) << "torn with no whole copy after trial " << trial;
            layout.Restore(*whole);
        }
        layout.ExpectSameIdentity();
        if (GetParam().kind == Kind::HardLinked) {
            // Compared inside ASSERT_TRUE so that a failure does not print millions of bytes.
            ASSERT_TRUE(layout.ReadTwin() == layout.Read());
        }
    }

    ASSERT_TRUE(layout.Save(first));
    EXPECT_TRUE(layout.Read() == first);
    layout.ExpectSameIdentity();
    const std::set<std::string> expected = GetParam().kind == Kind::HardLinked
                                               ? std::set<std::string>{"docs/file", "docs/twin"}
                                               : std::set<std::string>{"docs/file"};
    // The folder for old bytes is listed too, so it must be empty.
    EXPECT_EQ(layout.Names(), expected);
}

// Two editors save one hard-linked file at once, and one of them is killed. Set
// VARNO_SAVE_RACE_TRIALS to run more trials than the few that fit a quick run.
TEST(SaveRace, TwoSavesAtOnceLeaveOneWholeVersion) {
    if (!kRoot) GTEST_SKIP() << "runs the savers as an unprivileged user, so it needs root";
    const char* asked = std::getenv("VARNO_SAVE_RACE_TRIALS");
    const int trials = asked != nullptr ? std::atoi(asked) : 150;
    const Layout layout(Kind::HardLinked);
    // The two racing versions have the same length, so only their bytes can reveal a mixture of
    // both savers.
    const std::string versions[] = {Layout::kFirst, std::string(7'700'000, 'b'),
                                    std::string(7'700'000, 'c')};
    const auto whole = [&](const std::string& bytes) {
        return std::ranges::find(versions, bytes) != std::end(versions);
    };

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(layout.Save(versions[1]));
    const long oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    std::mt19937 random(11);
    // The second save starts up to 30 ms after the first, in microseconds, so the two overlap in
    // different ways.
    std::uniform_int_distribution<long> apart(0, 30'000);
    std::uniform_int_distribution<long> moment(0, 2 * oneSave);
    int cutOff = 0;
    int torn = 0;
    for (int trial = 0; trial < trials; ++trial) {
        pid_t savers[2]{};
        for (int i = 0; i < 2; ++i) {
            savers[i] =
                layout.StartSaver([&, i] { return !ReplaceFile(layout.File(), versions[1 + i]); });
            if (i == 0) usleep(static_cast<useconds_t>(apart(random)));
        }
        const int victim = static_cast<int>(random() % 2);
        usleep(static_cast<useconds_t>(moment(random)));
        // The victim may have finished already. It has not been waited for, so its process id
        // cannot belong to anyone else yet.
        kill(savers[victim], SIGKILL);
        bool survivorSaved = false;
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            waitpid(savers[i], &status, 0);
            // Counts only the saves that the signal really ended.
            if (i == victim) cutOff += WIFSIGNALED(status) ? 1 : 0;
            // The other save must succeed even if the victim died holding the lock, which the
            // kernel releases with the process.
            if (i != victim) survivorSaved = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        ASSERT_TRUE(survivorSaved) << "the save that was not killed failed in trial " << trial;

        const std::string found = layout.Read();
        const std::vector<std::string> copies = layout.TakeKeptCopies();
        if (!whole(found)) {
            const auto copy = std::ranges::find_if(copies, whole);
            // Losses are counted instead of ending the test, so the final check tells how many
            // trials had one.
            torn += copy == copies.end() ? 1 : 0;
            if (copy != copies.end()) layout.Restore(*copy);
        }
        ASSERT_TRUE(layout.ReadTwin() == layout.Read());
        layout.ExpectSameIdentity();
    }
    // Shows how much the run proved: a trial whose victim had finished tested no interruption.
    std::cout << cutOff << " of " << trials << " trials cut a save off\n";
    EXPECT_EQ(torn, 0) << "trials that left the file torn with no whole copy";
    ASSERT_TRUE(layout.Save(versions[0]));
    EXPECT_EQ(layout.Names(), (std::set<std::string>{"docs/file", "docs/twin"}));
}

INSTANTIATE_TEST_SUITE_P(Files, KillTest,
                         testing::Values(Case{"Ordinary", Kind::Ordinary},
                                         Case{"HardLinked", Kind::HardLinked},
                                         Case{"InAReadOnlyFolder", Kind::ReadOnlyFolder},
                                         Case{"OfAnotherOwner", Kind::ForeignOwner}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
