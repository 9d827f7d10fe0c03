// The program's own files beside it, where others may write, are written through no link that
// another user planted there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "res/strings.h"
#include "shell/model/cabinet.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/profile.h"
#include "shell/model/program_paths.h"
#include "shell/model/settings.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Plants links named like the program's own files and owned by another user, then checks that each
// writer refuses them and the file behind them keeps its text.
TEST(OwnFiles, AreNotWrittenThroughAnotherUsersLink) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give links another owner";
    const TempDir dir;
    const std::string victim = dir.Write("home/victim", "mine");
    const std::string program = dir.Path("program");
    fs::create_directory(program);
    // Set in a separate call because the umask would trim the mode of a newly created folder.
    fs::permissions(program, fs::perms{0777});
    for (const char* name : {"varno.cab", "varno.key", "varno.INI"}) {
        const std::string link = program + "/" + name;
        fs::create_symlink(victim, link);
        // lchown changes the owner of the link itself; chown would follow it to the victim.
        ASSERT_EQ(lchown(link.c_str(), 65533, 65533), 0);
    }
    g_cabinetPath = program + "/varno.cab";
    g_keyFilePath = program + "/varno.key";

    CCabinet cabinet;
    // Saving on purpose overrides the protection of a damaged cabinet, but not the refusal of a
    // link.
    EXPECT_EQ(cabinet.Save({}, CabinetSaving::OnPurpose), Str::LinkNotFollowed);
    EXPECT_EQ(cabinet.Create(g_cabinetPath, NewCabinetKind::Normal, {}), Str::LinkNotFollowed);
    EXPECT_EQ(CKeyAssignTable().Save(), Str::LinkNotFollowed);
    Profile settings;
    settings.Load(program + "/varno.INI");
    settings.SetInt("Settings", "TabSize", 4);
    // Profile reports the bare file error, where the others return a message.
    EXPECT_EQ(settings.Save(), FileError::ForeignLink);
    // Checked last, after all the writers have tried.
    EXPECT_EQ(dir.Read("home/victim"), "mine");
}

}  // namespace
