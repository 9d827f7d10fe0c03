// Which symbolic links a save follows: those that the user could have meant, and no link that
// another user could have planted in a folder that others may write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/files.h"
#include "base/replace_file_hooks.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The tests run as root to hand out owners, and switch to this user just for the calls under test.
constexpr uid_t kUser = 65534;
constexpr uid_t kOther = 65533;
constexpr uid_t kRootId = 0;

// One link and the folder it lies in; the last field tells whether a save through it must go
// ahead.
struct Case {
    const char* name;
    fs::perms folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
};

TEST(ReplaceFile, FollowsOnlyTheLinksThatTheUserCouldHaveMeant) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give links owners of their own";
    // Everybody may add entries here, but the sticky bit keeps users from renaming or removing
    // those of others.
    constexpr fs::perms kShared{01777};
    // Members of the group may add and rename entries, with no sticky bit to hold them back.
    constexpr fs::perms kGroup{0775};
    constexpr fs::perms kOwn{0755};
    // In a sticky folder its owner may still move the entries of others. Root's link is therefore
    // believed in root's folder but not in a stranger's. In the last case only the user and root
    // can write to the folder, so a link there counts whoever owns it.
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
    // Lets the unprivileged user pass through to the folders inside.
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
            // Changes the owner of the link itself; chown would follow it to the target, which in
            // one of the two cases does not exist.
            ASSERT_EQ(lchown(link.c_str(), test.linkOwner, kUser), 0);
        }

        // Only the effective id changes, so the test can become root again. The results are stored
        // and checked after that, when no permission stands in the way.
        ASSERT_EQ(seteuid(kUser), 0);
        const std::optional<FileError> toKept =
            ReplaceFile(folder + "/kept" + std::to_string(number), "written");
        const std::optional<FileError> toAbsent =
            ReplaceFile(folder + "/absent" + std::to_string(number), "written");
        ASSERT_EQ(seteuid(0), 0);

        // Both saves must give the same answer, whether or not the target exists.
        const std::optional<FileError> expected =
            test.followed ? std::nullopt : std::optional(FileError::ForeignLink);
        EXPECT_EQ(toKept, expected) << test.name;
        EXPECT_EQ(toAbsent, expected) << test.name;
        EXPECT_EQ(dir.Read("home/kept" + std::to_string(number)),
                  test.followed ? "written" : "private")
            << test.name;
        // A refused save must not create the missing target either.
        EXPECT_EQ(fs::exists(absent), test.followed) << test.name;
        // A save that is allowed writes through the link and does not put a file in its place.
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
    // The save passes two links: the user's own in her home, which is fine, then the stranger's in
    // the shared folder, which must stop it.
    fs::create_symlink(shared + "/planted", home + "/mine");
    ASSERT_EQ(lchown((home + "/mine").c_str(), kUser, kUser), 0);

    // This link stands for a folder, so it is met in the middle of a path and not at its end.
    fs::create_directory_symlink(home, shared + "/folder");
    ASSERT_EQ(lchown((shared + "/folder").c_str(), kOther, kOther), 0);

    ASSERT_EQ(seteuid(kUser), 0);
    const std::optional<FileError> throughMine = ReplaceFile(home + "/mine", "written");
    const std::optional<FileError> intoFolder = ReplaceFile(shared + "/folder/kept", "written");
    // Shortening the path as text to "shared/x/new" would hide the link. It must be found by
    // walking each part, and reported even though "x" does not exist.
    const std::optional<FileError> newInFolder = ReplaceFile(shared + "/folder/../x/new", "new");
    // Dots alone are no reason to refuse: this path crosses no link.
    const std::optional<FileError> ownWay = ReplaceFile(home + "/./../home/kept", "mine again");
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(throughMine, FileError::ForeignLink);
    EXPECT_EQ(intoFolder, FileError::ForeignLink);
    EXPECT_EQ(newInFolder, FileError::ForeignLink);
    EXPECT_EQ(ownWay, std::nullopt);
    EXPECT_EQ(dir.Read("home/kept"), "mine again");
}

// A folder that a group shares, where the user keeps a folder of her own and a group member may
// rename what lies in it.
class SharedFolder {
public:
    SharedFolder() {
        fs::permissions(dir_.Path(), fs::perms{0755});
        fs::create_directories(dir_.Path("share/work"));
        fs::create_directories(dir_.Path("home/docs"));
        // Group members may rename what lies in here, whoever owns it, as there is no sticky bit.
        fs::permissions(dir_.Path("share"), fs::perms{02775});
        for (const char* name : {"home", "home/docs", "share/work"}) Own(name, kUser);
        Own(dir_.Write("share/work/notes.txt", "shared"), kUser);
        Own(dir_.Write("home/docs/notes.txt", "own text"), kUser);
    }
    std::string Path(const char* name) const { return dir_.Path(name); }
    std::string Read(const char* name) const { return dir_.Read(name); }
    // Takes a full path or a name inside the temporary folder, and changes a link itself, not its
    // target. A failed assertion leaves only this method, so the test goes on.
    void Own(const std::string& name, uid_t owner) const {
        const std::string path = name.starts_with('/') ? name : dir_.Path(name);
        ASSERT_EQ(lchown(path.c_str(), owner, owner), 0) << path;
    }
    void Link(const char* name, const char* target, uid_t owner) const {
        fs::create_directory_symlink(dir_.Path(target), dir_.Path(name));
        Own(name, owner);
    }
    // The folder that the user read her work from. Then a group member puts a link of hers to her
    // own folder where that one was.
    std::optional<FolderId> ReadThenReplaceWork() const {
        // The link belongs to the user herself, so a check of link owners would let it pass. Only
        // the identity of the folder can show that the name now leads elsewhere.
        Link("share/mydocs", "home/docs", kUser);
        EXPECT_EQ(seteuid(kUser), 0);
        const std::optional<FolderId> read = WriteFolderOf(Path("share/work/notes.txt"));
        EXPECT_EQ(seteuid(0), 0);
        // Afterwards "share/work.moved" is the folder that was read, and "share/work" is a link to
        // "home/docs", which has a file of the same name.
        fs::rename(Path("share/work"), Path("share/work.moved"));
        fs::rename(Path("share/mydocs"), Path("share/work"));
        return read;
    }

private:
    TempDir dir_;
};

TEST(ReplaceFile, WritesIntoNoFolderButTheOneThatItWasGiven) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give folders and links owners of their own";
    const SharedFolder share;
    const std::optional<FolderId> read = share.ReadThenReplaceWork();
    // Stops here without an identity, because it is dereferenced at the end.
    ASSERT_TRUE(read);
    FolderId written;
    ASSERT_EQ(seteuid(kUser), 0);
    // The name is the same as when it was read but the folder is not, so the save must stop before
    // it touches the user's own text.
    const std::optional<FileError> replaced =
        ReplaceFile(share.Path("share/work/notes.txt"), {"edited"}, {.inFolder = read});
    // The identity belongs to the folder and not to its name, so the same value still fits after
    // the rename.
    const std::optional<FileError> moved =
        ReplaceFile(share.Path("share/work.moved/notes.txt"), {"edited"},
                    {.inFolder = read, .writtenInto = &written});
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(replaced, FileError::FolderReplaced);
    EXPECT_EQ(share.Read("home/docs/notes.txt"), "own text");
    EXPECT_EQ(moved, std::nullopt);
    EXPECT_EQ(share.Read("share/work.moved/notes.txt"), "edited");
    EXPECT_EQ(written, *read);
}

// Taking back a file, as a failed Save As does, is a write too: it removes nothing through a
// folder that was replaced, nor through a link that a group member planted.
TEST(RemoveFile, RemovesNothingOfTheUsersElsewhere) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give folders and links owners of their own";
    const SharedFolder share;
    share.Link("share/decoy", "home/docs", kOther);
    const std::optional<FolderId> read = share.ReadThenReplaceWork();
    ASSERT_TRUE(read);
    ASSERT_EQ(seteuid(kUser), 0);
    const bool replaced = RemoveFile(share.Path("share/work/notes.txt"), read);
    // No folder is given here, so the refusal rests on the owner of the link alone.
    const bool planted = RemoveFile(share.Path("share/decoy/notes.txt"));
    const bool own = RemoveFile(share.Path("share/work.moved/notes.txt"), read);
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(planted);
    // Both refused paths lead to this one file, so its text vouches for both.
    EXPECT_EQ(share.Read("home/docs/notes.txt"), "own text");
    EXPECT_TRUE(own);
    EXPECT_FALSE(fs::exists(share.Path("share/work.moved/notes.txt")));
}

// A group member swaps a link of theirs with the user's folder just as she saves: the save goes
// on in the folder that it walked into.
TEST(ReplaceFile, WritesIntoTheFolderThatItJudgedWhateverIsSwappedMeanwhile) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give folders and links owners of their own";
    const SharedFolder share;
    share.Link("share/decoy", "home/docs", kOther);
    const std::string work = share.Path("share/work");
    const std::string decoy = share.Path("share/decoy");
    // Runs inside the save, once the path has been walked. It becomes root for the swap and then
    // the user again, so that the rest of the save has only her rights.
    SetAfterWalk([&] {
        EXPECT_EQ(seteuid(0), 0);
        // Exchanges both names in one step, so neither is ever missing: "work" becomes the link
        // and "decoy" the real folder.
        EXPECT_EQ(renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, decoy.c_str(), RENAME_EXCHANGE), 0);
        EXPECT_EQ(seteuid(kUser), 0);
    });
    ASSERT_EQ(seteuid(kUser), 0);
    const std::optional<FileError> first = ReplaceFile(work + "/notes.txt", "first");
    // Left in place, the hook would swap the names back during the second save.
    SetAfterWalk({});
    // Now the name is the group member's link.
    const std::optional<FileError> second = ReplaceFile(work + "/notes.txt", "second");
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(first, std::nullopt);
    // The real folder now goes by the name "decoy", and the first save's bytes are in it.
    EXPECT_EQ(share.Read("share/decoy/notes.txt"), "first");
    EXPECT_EQ(second, FileError::ForeignLink);
    EXPECT_EQ(share.Read("home/docs/notes.txt"), "own text");
}

// The marks of a private text, where another user has planted a file of their own for them.
TEST(ReplaceFile, NeverWritesAnotherUsersFileThatItMustNotKeep) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give files owners of their own";
    const TempDir dir;
    fs::permissions(dir.Path(), fs::perms{0755});
    for (const char* name : {"tmp", "mine"}) fs::create_directory(dir.Path(name));
    // The sticky bit makes the difference between the two folders: here the user can neither
    // remove nor replace the planted file.
    fs::permissions(dir.Path("tmp"), fs::perms{01777});
    ASSERT_EQ(chown(dir.Path("mine").c_str(), kUser, kUser), 0);
    for (const char* folder : {"tmp", "mine"}) {
        const std::string text = dir.Write(std::string(folder) + "/secret.txt", "TOPSECRET");
        ASSERT_EQ(chown(text.c_str(), kUser, kUser), 0);
        fs::permissions(text, fs::perms{0600});
        const std::string planted = dir.Write(std::string(folder) + "/secret.ATR", "planted");
        ASSERT_EQ(chown(planted.c_str(), kOther, kOther), 0);
        // Open to everyone, so a plain write would succeed and put the private text into a file
        // that the other user owns and can read.
        fs::permissions(planted, fs::perms{0666});
    }
    // Names the text whose access the marks must share, and asks that they do not end up in a
    // stranger's file.
    const auto save = [&](const char* folder) {
        const std::string path = dir.Path(folder);
        return ReplaceFile(path + "/secret.ATR", {"TOPSECRET"},
                           {.accessOf = path + "/secret.txt", .ownFileOnly = true});
    };
    ASSERT_EQ(seteuid(kUser), 0);
    const std::optional<FileError> inSticky = save("tmp");
    const std::optional<FileError> inOwn = save("mine");
    ASSERT_EQ(seteuid(0), 0);

    struct stat status {};
    EXPECT_EQ(inSticky, FileError::OthersFile);
    EXPECT_EQ(dir.Read("tmp/secret.ATR"), "planted");
    ASSERT_EQ(stat(dir.Path("tmp/secret.ATR").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kOther);
    // Nor did it leave a file of its own there.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path("tmp")), {}), 2);

    EXPECT_EQ(inOwn, std::nullopt);
    EXPECT_EQ(dir.Read("mine/secret.ATR"), "TOPSECRET");
    ASSERT_EQ(stat(dir.Path("mine/secret.ATR").c_str(), &status), 0);
    // In her own folder the user may put a new file in place of the planted one, and it belongs to
    // her.
    EXPECT_EQ(status.st_uid, kUser);
    // Neither the group nor others get any rights, just as with the text, whose mode is 0600.
    EXPECT_EQ(status.st_mode & 0077, 0U);
}

// One that belongs to the owner of the text, which the user edits, stays theirs.
TEST(ReplaceFile, KeepsTheFileOfTheOwnerOfTheOneThatItBelongsWith) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give files owners of their own";
    const TempDir dir;
    // Without the sticky bit the user could replace the marks here, so keeping the old file is the
    // save's own choice.
    fs::permissions(dir.Path(), fs::perms{0777});
    const std::string text = dir.Write("notes.txt", "notes");
    const std::string marks = dir.Write("notes.ATR", "old marks");
    for (const std::string& path : {text, marks}) {
        ASSERT_EQ(chown(path.c_str(), kOther, kOther), 0);
        fs::permissions(path, fs::perms{0666});
    }
    ASSERT_EQ(seteuid(kUser), 0);
    // The same options as for a planted file, but here the marks and the text have the same owner.
    const std::optional<FileError> saved =
        ReplaceFile(marks, {"marks"}, {.accessOf = text, .ownFileOnly = true});
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(saved, std::nullopt);
    EXPECT_EQ(dir.Read("notes.ATR"), "marks");
    struct stat status {};
    ASSERT_EQ(stat(marks.c_str(), &status), 0);
    // A new file would belong to the saving user, who cannot give it away, so this owner shows
    // that the old one was kept.
    EXPECT_EQ(status.st_uid, kOther);
}

}  // namespace
