/*
 * Runs the installed editor as a separate process and judges it from outside: exit code, printed
 * text, window titles and files in the test's home folder. The tests without a display remove
 * DISPLAY first, so whatever they start has to answer from the command line alone. The others
 * launch a program, send keys, wait for a window or a file, and end with alt+f x and a check of
 * the exit.
 */
#include <gmock/gmock.h>

#include <QFileInfo>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>

#include "support/desktop/desktop.h"

namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::StartsWith;

// Gathers paths of files and folders at any depth, not their contents. Being a set, two snapshots
// compare equal whatever order the directory is walked in.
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
    // Taken after both installs, so whatever they put below the home folder is already counted.
    const std::set<std::string> before = FilesBelow(Home().Path());

    EXPECT_THAT(Run(english, {"--help"}),
                AllOf(StartsWith("Usage: varno [/A=cabinet] [/L=line] [/C=column] [file]\n"),
                      HasSubstr("  /C=column "), HasSubstr("  --version ")));
    // Help wins even between a line switch and a file name.
    EXPECT_THAT(Run(japanese, {"/L3", "--help", "x.txt"}),
                AllOf(StartsWith("使い方: varno-ja [/A=キャビネット]"), HasSubstr("  --desktop ")));
    for (const QString& program : {english, japanese}) {
        EXPECT_THAT(Run(program, {"--version"}),
                    MatchesRegex("Qiv Varno [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    }
    EXPECT_EQ(FilesBelow(Home().Path()), before);
}

// Each switch as the help of either program writes it, with its placeholder filled in.
std::set<std::string> SwitchesOfTheHelp(const std::string& help) {
    // A switch without a placeholder, such as "/L12", passes through unchanged.
    const std::pair<const char*, const char*> values[] = {
        {"cabinet", "work.cab"}, {"キャビネット", "work.cab"},
        {"column", "3"},         {"桁", "3"},
        {"line", "12"},          {"行", "12"}};
    // The second group leaves out the space or bracket before a switch: "[/A=cabinet]" yields
    // "/A=cabinet", which becomes "/A=work.cab". "--help" does not match, since a letter A, L or C
    // must follow the first sign.
    const std::regex form(R"((^|[\s\[])([/-][ALCalc][^\s\]]*))");
    std::set<std::string> switches;
    for (std::sregex_iterator at(help.begin(), help.end(), form), end; at != end; ++at) {
        std::string text = (*at)[2];
        for (const auto& [placeholder, value] : values) {
            if (const auto place = text.find(placeholder); place != std::string::npos)
                text.replace(place, std::string_view(placeholder).size(), value);
        }
        switches.insert(text);
    }
    return switches;
}

TEST_F(Start, EverySwitchThatTheHelpShowsWorks) {
    std::set<std::string> switches = SwitchesOfTheHelp(Run(Install(Program::English), {"--help"}));
    switches.merge(SwitchesOfTheHelp(Run(Install(Program::Japanese), {"--help"})));
    // Guards the loop below, which would pass without testing anything if the pattern found no
    // switches.
    EXPECT_THAT(switches, IsSupersetOf({"/A=work.cab", "/L=12", "/C=3", "/L12", "-l=12"}));

    std::string lines;
    for (int line = 1; line <= 20; ++line) lines += "line" + std::to_string(line) + "\n";
    for (const std::string& form : switches) {
        // Written afresh for each switch, because the previous round may have saved an X into it.
        Home().Write("a.txt", lines);
        // The letter after the sign decides what to expect, so "-l=12" and "/L12" are treated
        // alike.
        const char letter = static_cast<char>(std::toupper(form.at(1)));
        QStringList arguments = {QString::fromStdString(form), "a.txt"};
        if (letter == 'C') arguments.prepend("/L12");
        Launch(Program::English, arguments);
        WaitForWindow(letter == 'A' ? "Qiv Varno : work.cab - [a.txt]" : "[a.txt]");
        if (letter != 'A') {
            Keys("X ctrl+s");
            std::string expected = lines;
            // Column 3 lies two characters into the line, giving "liXne12"; a line switch alone
            // gives "Xline12".
            expected.insert(expected.find("line12") + (letter == 'C' ? 2 : 0), "X");
            WaitForFile("a.txt", expected);
        }
        Keys("alt+f x");
        ExpectCleanExit();
    }
}

TEST_F(Start, BothProgramsKeepTheirOwnSettingsAndUnknownKeys) {
    for (const auto& [program, name] : {std::pair(Program::English, "varno/varno.INI"),
                                        std::pair(Program::Japanese, "varno/varno-ja.INI")}) {
        // The file must exist before the launch. On exit the unknown key is still there, 601 has
        // become 30, and WindowPos, absent here, shows that the program wrote the file itself.
        Home().Write(name, "[Settings]\r\nMine=kept\r\nAutoScrollInt=601\r\n");
        Launch(program);
        Keys("alt+f x");
        ExpectCleanExit();
        EXPECT_THAT(Home().Read(name), AllOf(HasSubstr("Mine=kept"), HasSubstr("AutoScrollInt=30"),
                                             HasSubstr("WindowPos=2,3,")));
    }
}

}  // namespace
