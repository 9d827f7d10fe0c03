#include <gmock/gmock.h>

#include "support/desktop/desktop.h"

namespace {

using testing::HasSubstr;

using Start = DesktopTest;

TEST_F(Start, WithoutADisplayItSaysSoInOneLine) {
    Environment().remove("DISPLAY");
    QProcess& editor = Spawn(Install(Program::English), {});
    ASSERT_TRUE(editor.waitForFinished());
    EXPECT_EQ(editor.exitCode(), 1);
    EXPECT_EQ(editor.readAllStandardError().toStdString(), "varno: cannot open a display\n");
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
