/*
 * Runs the file helpers on real files in temporary folders and judges them by what the file system
 * shows afterwards. A second hard link to a file serves as a witness: bytes read through it are
 * new only if the same file was written, not replaced by another. Locks, forked savers and refused
 * system calls stand in for other programs, crashes and odd file systems. Tests that change the
 * effective user, the search path, the current folder or the folder for kept copies put it back
 * before they end, because the whole process shares it.
 */
#include "base/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/bytes.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(ReplaceFile, KeepsPermissionsAndLinks) {
    const TempDir dir;
    // New files get no execute bits by default, so 0751 can survive only if the save carries the
    // mode over.
    fs::permissions(dir.Write("plain", "old"), fs::perms{0751});
    fs::create_symlink("plain", dir.Path("link"));
    // Nothing is called "later" yet: a save through this link must create the target and not turn
    // the link into a file.
    fs::create_symlink("later", dir.Path("dangling"));
    // The old text is longer than the new one, so an overwrite that forgot to shorten the file
    // would show as "newonger old text".
    fs::create_hard_link(dir.Write("first", "a longer old text"), dir.Path("second"));

    for (const char* name : {"link", "dangling", "first"}) {
        // The content comes in two pieces, which must be joined in order to "new".
        EXPECT_EQ(ReplaceFile(dir.Path(name), {"ne", "w"}), std::nullopt) << name;
    }

    EXPECT_TRUE(fs::is_symlink(dir.Path("link")));
    EXPECT_EQ(fs::status(dir.Path("plain")).permissions(), fs::perms{0751});
    for (const char* name : {"plain", "later", "second"}) EXPECT_EQ(dir.Read(name), "new") << name;
}

TEST(ReplaceFile, FailingHalfWayLeavesTheFolderAsItWas) {
    const TempDir dir;
    dir.Write("plain", "old");
    fs::create_hard_link(dir.Write("linked", "old"), dir.Path("twin"));
    {
        // Each save has 5000 bytes to write against this limit of 1000, so it fails part-way. The
        // block ends the limit before the folder is inspected.
        const FileSizeLimit limit(1000);
        for (const char* name : {"plain", "linked", "new"}) {
            EXPECT_EQ(ReplaceFile(dir.Path(name), std::string(5000, 'x')), FileError::Transfer);
        }
    }
    EXPECT_EQ(dir.Read("plain"), "old");
    EXPECT_EQ(dir.Read("linked"), "old");
    // The three entries are plain, linked and twin: no file called "new", no temporary file and no
    // copy of old bytes is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 3);
}

// Its copy of old bytes is the only whole form of a file that may be torn, so it stays.
TEST(ReplaceFile, ClearsWhatCutOffSavesLeftButNotWhatARunningOneHoldsNorAKeptCopy) {
    const TempDir dir;
    dir.Write("file", "old");
    const std::string dead = dir.Write(".file.varno-0123abcd", "cut off");
    const std::string copy = dir.Write("file.varno-old", "old");
    const std::string running = dir.Write(".file.varno-4567cdef", "being written");
    // Nobody locks this one either, but its name belongs to a save of "other", so a save of "file"
    // has to leave it alone.
    const std::string other = dir.Write(".other.varno-89abcdef", "of another file");
    const int held = open(running.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to one opening of the file, so even a save in this same process meets it as
    // a foreign lock when it opens the file itself.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    EXPECT_EQ(ReplaceFile(dir.Path("file"), "new"), std::nullopt);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_EQ(dir.Read("file.varno-old"), "old");
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
    close(held);
}

TEST(ReplaceFile, WaitsForTheTurnOfASaveOfTheSameFile) {
    const TempDir dir;
    // The lock is taken through one name and the save goes through the other: the turn belongs to
    // the file, not to its name.
    fs::create_hard_link(dir.Write("file", "old"), dir.Path("twin"));
    // What another save holds while it overwrites the file in place.
    const int held = open(dir.Path("file").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const pid_t saver = fork();
    // The child inherits the descriptor, and with it a share in the lock. It must close its share
    // first, or the lock would outlive the parent's close and the child would wait for itself.
    if (saver == 0) _exit(close(held) != 0 || ReplaceFile(dir.Path("twin"), "new") ? 1 : 0);

    // Gives the child time to reach the lock. On a slow machine the next two checks would pass
    // without proving the wait, but they would not fail.
    usleep(200'000);
    EXPECT_EQ(dir.Read("file"), "old");
    // The copy of the old bytes must wait for the lock too, since a copy made now could catch the
    // file half written.
    EXPECT_FALSE(fs::exists(dir.Path("twin.varno-old")));
    close(held);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(dir.Read("file"), "new");
}

TEST(ReplaceFile, TakesTheLongestNames) {
    const TempDir dir;
    // 255 bytes is the longest name that common Linux file systems take, so a helper file's name
    // cannot be this one with something added.
    const std::string linked(255, 'l');
    fs::create_hard_link(dir.Write(linked, "old"), dir.Path("twin"));
    const std::string plain(255, 'p');
    for (const std::string& name : {linked, plain}) {
        EXPECT_EQ(ReplaceFile(dir.Path(name), "new"), std::nullopt);
        EXPECT_EQ(dir.Read(name), "new");
    }
    // Only the two long names and the twin remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 3);
}

// An access list as the kernel stores it: a version, then {tag, permissions, id} for each entry.
struct AclEntry {
    long tag;  // 1 owner, 2 a user, 4 the group, 16 the mask, 32 others
    long permissions;
    // Entries that name no particular user or group carry an id of -1.
    long id = -1;
};
// Five entries make 4 + 5 * 8 = 44 bytes. The kernel compares nothing here: the test later matches
// these bytes against what it hands back.
std::string AccessList(std::initializer_list<AclEntry> entries) {
    std::string list = Le32({2});
    for (const AclEntry& entry : entries) {
        list += Le16({entry.tag, entry.permissions}) + Le32({entry.id});
    }
    return list;
}
// Any failure counts as no attribute. The buffer is cut to the size the kernel reports, so values
// can be compared byte for byte.
std::optional<std::string> Attribute(const std::string& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

TEST(ReplaceFile, GivesTheFileExactlyTheAccessOfTheOldOne) {
    const TempDir dir;
    fs::permissions(dir.Write("plain", "old"), fs::perms{0640});
    for (const char* name : {"listed", "tagged"}) dir.Write(name, "old");
    // Given to the folder after the files were made: new files would let that user write.
    const std::string inherited = AccessList({{1, 7}, {2, 6, 4321}, {4, 5}, {16, 7}, {32, 5}});
    if (setxattr(dir.Path().c_str(), "system.posix_acl_default", inherited.data(), inherited.size(),
                 0) != 0 &&
        errno == EOPNOTSUPP) {
        GTEST_SKIP() << "the file system of the temporary folder has no access lists";
    }
    // Owner 6, mask 4 and others 0 show up as mode 0640. The kernel wants the entries in this
    // order of tags, and a mask as soon as one names a user.
    const std::string own = AccessList({{1, 6}, {2, 4, 1234}, {4, 4}, {16, 4}, {32, 0}});
    ASSERT_EQ(
        setxattr(dir.Path("listed").c_str(), "system.posix_acl_access", own.data(), own.size(), 0),
        0);
    ASSERT_EQ(setxattr(dir.Path("tagged").c_str(), "user.note", "kept", 4, 0), 0);

    for (const char* name : {"plain", "listed", "tagged"}) {
        EXPECT_EQ(ReplaceFile(dir.Path(name), "new"), std::nullopt) << name;
        EXPECT_EQ(dir.Read(name), "new");
    }
    // This file had only a mode, so the folder's default list must not have rubbed off on it.
    EXPECT_EQ(Attribute(dir.Path("plain"), "system.posix_acl_access"), std::nullopt);
    EXPECT_EQ(fs::status(dir.Path("plain")).permissions(), fs::perms{0640});
    EXPECT_EQ(Attribute(dir.Path("listed"), "system.posix_acl_access"), own);
    EXPECT_EQ(Attribute(dir.Path("tagged"), "user.note"), "kept");
    EXPECT_EQ(Attribute(dir.Path("tagged"), "system.posix_acl_access"), std::nullopt);
}

// From here on the system call fails with `error` in this process.
bool Refuse(unsigned call, unsigned error) {
    // Loads the number of the system call. On a match the jump goes on to the next rule, which
    // returns the error; otherwise it skips that rule and the call is allowed.
    sock_filter rules[] = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                           BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
    const sock_fprog program{std::size(rules), rules};
    // Without privileges the kernel takes a filter only after the first call. A filter cannot be
    // removed again, so the tests use this in a child process that exits.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(ReplaceFile, OverwritesInPlaceWhereTheFileSystemCannotReserveRoom) {
    const TempDir dir;
    fs::create_hard_link(dir.Write("first", "a longer old text"), dir.Path("second"));
    // What many network file systems answer.
    EXPECT_EXIT(_exit(!Refuse(SYS_fallocate, EOPNOTSUPP) || ReplaceFile(dir.Path("first"), "new")),
                testing::ExitedWithCode(0), "");
    // The child did the saving; the parent sees its result through the other name of the same
    // file.
    EXPECT_EQ(dir.Read("second"), "new");
}

TEST(ReplaceFile, AnOverwriteThatFailsLeavesTheOldBytesWhereTheyCanBeFound) {
    const TempDir dir;
    fs::create_hard_link(dir.Write("whole", "a longer old text"), dir.Path("whole twin"));
    // A save that was cut off left its copy of the last whole bytes; the file may be torn.
    fs::create_hard_link(dir.Write("torn", "aaabbb"), dir.Path("torn twin"));
    // The file itself holds "aaabbb", half old and half new, so this older copy must not be
    // overwritten by a fresh one.
    dir.Write("torn.varno-old", "aaaaaa");
    // The child exits with 0 only if the filter is in place and both saves report an error.
    EXPECT_EXIT(_exit(!Refuse(SYS_ftruncate, EIO) || !ReplaceFile(dir.Path("whole"), "new") ||
                      !ReplaceFile(dir.Path("torn"), "new")),
                testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.Read("whole.varno-old"), "a longer old text");
    EXPECT_EQ(dir.Read("torn.varno-old"), "aaaaaa");
    EXPECT_EQ(dir.Read("torn.varno-old-2"), "aaabbb");
    // Copies are found by the name that was saved, so the twin has none although it is the same
    // file.
    EXPECT_EQ(FindKeptCopies(dir.Path("torn twin")), std::vector<std::string>{});
    EXPECT_EQ(FindKeptCopies(dir.Path("torn")),
              (std::vector<std::string>{dir.Path("torn.varno-old"), dir.Path("torn.varno-old-2")}));

    // One that completes takes away only the copy that it made.
    EXPECT_EQ(ReplaceFile(dir.Path("torn"), "new"), std::nullopt);
    EXPECT_EQ(dir.Read("torn twin"), "new");
    EXPECT_EQ(dir.Read("torn.varno-old"), "aaaaaa");
    EXPECT_EQ(dir.Read("torn.varno-old-2"), "aaabbb");
    EXPECT_FALSE(fs::exists(dir.Path("torn.varno-old-3")));
}

TEST(ReplaceFile, RespectsWhatTheUserMayWrite) {
    constexpr uid_t kNobody = 65534;
    // Root passes permission checks, so a root run acts as another user. Only the effective id
    // changes, which lets the test become root again at the end.
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root || seteuid(kNobody) == 0);
    {
        const TempDir dir;
        fs::permissions(dir.Write("read-only", "old"), fs::perms{0444});
        dir.Write("closed/file", "old");
        fs::create_directory(dir.Path("kept"));
        fs::permissions(dir.Path("closed"), fs::perms{0555});

        // The folder is writable, so putting a new file in its place would work; the mode of the
        // file must still be respected.
        EXPECT_EQ(ReplaceFile(dir.Path("read-only"), "new"), FileError::CannotOpen);
        EXPECT_EQ(dir.Read("read-only"), "old");
        // Its old bytes have nowhere to wait.
        SetKeptCopyFolder("");
        EXPECT_EQ(ReplaceFile(dir.Path("closed/file"), "new"), FileError::CannotOpen);
        SetKeptCopyFolder(dir.Path("kept"));
        EXPECT_EQ(ReplaceFile(dir.Path("closed/file"), "new"), std::nullopt);
        EXPECT_EQ(dir.Read("closed/file"), "new");
        EXPECT_TRUE(fs::is_empty(dir.Path("kept")));
        EXPECT_EQ(ReplaceFile(dir.Path("closed/other"), "new"), FileError::CannotOpen);
        // Without write permission on this folder, its file could not be deleted when the
        // temporary folder is cleared.
        fs::permissions(dir.Path("closed"), fs::perms::owner_all);
        SetKeptCopyFolder("");
    }
    ASSERT_TRUE(!root || seteuid(0) == 0);
}

TEST(ReadFile, TellsWhatWentWrongAndNeverWaitsOnAPipe) {
    const TempDir dir;
    // No process opens the other end, so an ordinary blocking open for reading would hang here.
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(dir.Path("pipe"), 10).error, FileError::CannotOpen);
    EXPECT_EQ(ReadFile(dir.Path(), 10).error, FileError::CannotOpen);
    EXPECT_EQ(ReadFile(dir.Path("missing"), 10).error, FileError::NotFound);

    // Five bytes against a limit of four: the first four come back, marked as not whole.
    const FileContent cut = ReadFile(dir.Write("long", "12345"), 4);
    EXPECT_EQ(cut.bytes, "1234");
    EXPECT_FALSE(cut.whole);
}

TEST(ProgramExists, FollowsPathOnlyForABareName) {
    const TempDir dir;
    chmod(dir.Write("bin/tool", "#!/bin/sh\n").c_str(), 0755);
    dir.Write("bin/plain", "not a program");
    fs::create_directories(dir.Path("bin/folder"));
    dir.Write("here", "");
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The empty entry between the two colons stands for the current folder.
    setenv("PATH", ("/nonexistent::" + dir.Path("bin")).c_str(), 1);
    const std::string oldDirectory = fs::current_path();
    fs::current_path(dir.Path());

    const struct {
        std::string command;
        bool exists;
    } cases[] = {{"tool", true},     {"plain", false},  {"folder", false},
                 {"missing", false}, {"here", true},    {"./here", true},
                 {"bin/tool", true}, {"./tool", false}, {"", false}};
    // A command with a slash is taken from the current folder without a search: "bin/tool" is
    // there, while "./tool" is not, though the search path would find it.
    for (const auto& [command, exists] : cases)
        EXPECT_EQ(ProgramExists(command), exists) << command;

    fs::current_path(oldDirectory);
    setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace
