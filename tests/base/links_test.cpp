// Which symbolic links a save follows: those that the user could have meant, and no link that
// another user could have planted in a folder that others may write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kUser = 65534;
constexpr uid_t kOther = 65533;
constexpr uid_t kRootId = 0;

struct Case {
    const char* name;
    fs::perms folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
};

TEST(ReplaceFile, FollowsOnlyTheLinksThatTheUserCouldHaveMeant) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give links owners of their own";
    constexpr fs::perms kShared{01777};
    constexpr fs::perms kGroup{0775};
    constexpr fs::perms kOwn{0755};
    const Case cases[] = {
        {"a stranger's link in a shared folder", kShared, kRootId, kOther, false},
        {"the user's link in a shared folder", kShared, kRootId, kUser, true},
        {"root's link in root's shared folder", kShared, kRootId, kRootId, true},
        {"root's link in a stranger's shared folder", kShared, kOther, kRootId, false},
        {"the folder owner's link in a shared folder", kShared, kOther, kOther, false},
        {"a group member's link in a group folder", kGroup, kUser, kOther, false},
        {"root's link in a group folder", kGroup, kUser, kRootId, true},
        {"a stranger's link in the user's own folder", kOwn, kUser, kOther, true},
    };
    const TempDir dir;
    fs::permissions(dir.Path(), fs::perms{0755});
    const std::string home = dir.Path("home");
    fs::create_directory(home);
    ASSERT_EQ(chown(home.c_str(), kUser, kUser), 0);

    int number = 0;
    for (const Case& test : cases) {
        const std::string folder = dir.Path("folder" + std::to_string(++number));
        fs::create_directory(folder);
        ASSERT_EQ(chown(folder.c_str(), test.folderOwner, kUser), 0);
        fs::permissions(folder, test.folderMode);
        // One link leads to a file, the other to a name where none is yet.
        const std::string kept = dir.Write("home/kept" + std::to_string(number), "private");
        ASSERT_EQ(chown(kept.c_str(), kUser, kUser), 0);
        const std::string absent = home + "/absent" + std::to_string(number);
        for (const std::string& target : {kept, absent}) {
            const std::string link = folder + "/" + fs::path(target).filename().string();
            fs::create_symlink(target, link);
            ASSERT_EQ(lchown(link.c_str(), test.linkOwner, kUser), 0);
        }

        ASSERT_EQ(seteuid(kUser), 0);
        const std::optional<FileError> toKept =
            ReplaceFile(folder + "/kept" + std::to_string(number), "written");
        const std::optional<FileError> toAbsent =
            ReplaceFile(folder + "/absent" + std::to_string(number), "written");
        ASSERT_EQ(seteuid(0), 0);

        const std::optional<FileError> expected =
            test.followed ? std::nullopt : std::optional(FileError::ForeignLink);
        EXPECT_EQ(toKept, expected) << test.name;
        EXPECT_EQ(toAbsent, expected) << test.name;
        EXPECT_EQ(dir.Read("home/kept" + std::to_string(number)),
                  test.followed ? "written" : "private")
            << test.name;
        EXPECT_EQ(fs::exists(absent), test.followed) << test.name;
        EXPECT_TRUE(fs::is_symlink(folder + "/kept" + std::to_string(number))) << test.name;
    }
}

// A link of the user's own that leads into a shared folder, where a stranger's link waits; and a
// stranger's link there to a folder of the user's.
TEST(ReplaceFile, ChecksEveryLinkOnTheWay) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give links owners of their own";
    const TempDir dir;
    fs::permissions(dir.Path(), fs::perms{0755});
    const std::string shared = dir.Path("shared");
    const std::string home = dir.Path("home");
    for (const std::string& folder : {shared, home}) fs::create_directory(folder);
    fs::permissions(shared, fs::perms{01777});
    ASSERT_EQ(chown(home.c_str(), kUser, kUser), 0);
    const std::string kept = dir.Write("home/kept", "private");
    ASSERT_EQ(chown(kept.c_str(), kUser, kUser), 0);
    fs::create_symlink(kept, shared + "/planted");
    ASSERT_EQ(lchown((shared + "/planted").c_str(), kOther, kOther), 0);
    fs::create_symlink(shared + "/planted", home + "/mine");
    ASSERT_EQ(lchown((home + "/mine").c_str(), kUser, kUser), 0);

    fs::create_directory_symlink(home, shared + "/folder");
    ASSERT_EQ(lchown((shared + "/folder").c_str(), kOther, kOther), 0);

    ASSERT_EQ(seteuid(kUser), 0);
    const std::optional<FileError> throughMine = ReplaceFile(home + "/mine", "written");
    const std::optional<FileError> intoFolder = ReplaceFile(shared + "/folder/kept", "written");
    const std::optional<FileError> newInFolder = ReplaceFile(shared + "/folder/../x/new", "new");
    const std::optional<FileError> ownWay = ReplaceFile(home + "/./../home/kept", "mine again");
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(throughMine, FileError::ForeignLink);
    EXPECT_EQ(intoFolder, FileError::ForeignLink);
    EXPECT_EQ(newInFolder, FileError::ForeignLink);
    EXPECT_EQ(ownWay, std::nullopt);
    EXPECT_EQ(dir.Read("home/kept"), "mine again");
}

}  // namespace
