#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/bytes.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(ReplaceFile, KeepsPermissionsAndLinks) {
    const TempDir dir;
    fs::permissions(dir.Write("plain", "old"), fs::perms{0751});
    fs::create_symlink("plain", dir.Path("link"));
    fs::create_symlink("later", dir.Path("dangling"));
    fs::create_hard_link(dir.Write("first", "a longer old text"), dir.Path("second"));

    for (const char* name : {"link", "dangling", "first"}) {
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
        const FileSizeLimit limit(1000);
        for (const char* name : {"plain", "linked", "new"}) {
            EXPECT_EQ(ReplaceFile(dir.Path(name), std::string(5000, 'x')), FileError::Transfer);
        }
    }
    EXPECT_EQ(dir.Read("plain"), "old");
    EXPECT_EQ(dir.Read("linked"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 3);
}

TEST(ReplaceFile, RespectsWhatTheUserMayWrite) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root || seteuid(kNobody) == 0);
    {
        const TempDir dir;
        fs::permissions(dir.Write("read-only", "old"), fs::perms{0444});
        dir.Write("closed/file", "old");
        fs::permissions(dir.Path("closed"), fs::perms{0555});

        EXPECT_EQ(ReplaceFile(dir.Path("read-only"), "new"), FileError::CannotOpen);
        EXPECT_EQ(dir.Read("read-only"), "old");
        EXPECT_EQ(ReplaceFile(dir.Path("closed/file"), "new"), std::nullopt);
        EXPECT_EQ(dir.Read("closed/file"), "new");
        EXPECT_EQ(ReplaceFile(dir.Path("closed/other"), "new"), FileError::CannotOpen);
        fs::permissions(dir.Path("closed"), fs::perms::owner_all);
    }
    ASSERT_TRUE(!root || seteuid(0) == 0);
}

TEST(ReadFile, TellsWhatWentWrongAndNeverWaitsOnAPipe) {
    const TempDir dir;
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(dir.Path("pipe"), 10).error, FileError::CannotOpen);
    EXPECT_EQ(ReadFile(dir.Path(), 10).error, FileError::CannotOpen);
    EXPECT_EQ(ReadFile(dir.Path("missing"), 10).error, FileError::NotFound);

    const FileContent cut = ReadFile(dir.Write("long", "12345"), 4);
    EXPECT_EQ(cut.bytes, "1234");
    EXPECT_FALSE(cut.whole);
}

}  // namespace
