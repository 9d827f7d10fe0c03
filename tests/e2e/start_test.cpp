#include <gmock/gmock.h>

#include <QFileInfo>
#include <filesystem>
#include <set>

#include "support/desktop/desktop.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

std::set<std::string> FilesBelow(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.insert(entry.path().string());
    }
    return names;
}

using Start = DesktopTest;

TEST_F(Start, WithoutADisplayItSaysSoInOneLine) {
    Environment().remove("DISPLAY");
    QProcess& editor = Spawn(Install(Program::English), {});
    ASSERT_TRUE(editor.waitForFinished());
    EXPECT_EQ(editor.exitCode(), 1);
    EXPECT_EQ(editor.readAllStandardError().toStdString(), "varno: cannot open a display\n");
}

TEST_F(Start, HelpAndVersionAnswerWithoutADisplayAndTouchNoFile) {
    Environment().remove("DISPLAY");
    const QString english = Install(Program::English);
    const QString japanese = Install(Program::Japanese);
    const std::set<std::string> before = FilesBelow(Home().Path());

    EXPECT_THAT(Run(english, {"--help"}),
                AllOf(StartsWith("Usage: varno [/A cabinet] [/L line] [/C column] [file]\n"),
                      HasSubstr("  /C column "), HasSubstr("  --version ")));
    EXPECT_THAT(Run(japanese, {"/L3", "--help", "x.txt"}),
                AllOf(StartsWith("使い方: varno-ja [/A キャビネット]"), HasSubstr("  --desktop ")));
    for (const QString& program : {english, japanese}) {
        EXPECT_THAT(Run(program, {"--version"}),
                    MatchesRegex("Qiv Varno [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    }
    EXPECT_EQ(FilesBelow(Home().Path()), before);
}

TEST_F(Start, BothProgramsKeepTheirOwnSettingsAndUnknownKeys) {
    for (const auto& [program, name] : {std::pair(Program::English, "varno/varno.INI"),
                                        std::pair(Program::Japanese, "varno/varno-ja.INI")}) {
        Home().Write(name, "[Settings]\r\nMine=kept\r\nAutoScrollInt=601\r\n");
        Launch(program);
        Keys("alt+f x");
        ExpectCleanExit();
        EXPECT_THAT(Home().Read(name), AllOf(HasSubstr("Mine=kept"), HasSubstr("AutoScrollInt=30"),
                                             HasSubstr("WindowPos=2,3,")));
    }
}

}  // namespace
