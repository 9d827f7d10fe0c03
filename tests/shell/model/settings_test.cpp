/*
 * Exercises the settings through a real INI file in a temporary folder, and then the parsing of
 * the command line. The fixture points the configuration folder and the program path into that
 * folder; Load writes a file, reads it into g_profile and from there into the global variables,
 * while Save takes the opposite way and hands back the file's text. Because the settings are
 * globals they outlive a test, so the fixture puts the defaults back when it goes. The command
 * line tests touch none of that and compare whole CommandLine values.
 */
#include "shell/model/settings.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "shell/model/command_line.h"
#include "shell/model/frequent_dirs.h"
#include "shell/model/profile.h"
#include "shell/model/program_paths.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SettingsTest : public testing::Test {
protected:
    SettingsTest() {
        // The variable is set before SetProgramPaths, so that paths which fall back to the
        // configuration folder land in dir_.
        setenv("XDG_CONFIG_HOME", dir_.Path("config").c_str(), 1);
        SetProgramPaths(dir_.Path("varno"));
    }
    // A section without keys gives the variables their defaults again. dir_ still exists here, as
    // members are destroyed after this body.
    ~SettingsTest() override { Load(""); }

    // The keys may open a further section of their own. The result is that of LoadSettings, false
    // for a bad tab list.
    bool Load(const std::string& keys) {
        dir_.Write(kFile, "[Settings]\r\n" + keys);
        return Reload();
    }
    bool Reload() {
        g_profile.Load(g_profilePath);
        return LoadSettings();
    }
    std::string Save() {
        SaveSettings();
        EXPECT_EQ(g_profile.Save(), std::nullopt);
        return dir_.Read(kFile);
    }

    static constexpr const char* kFile = "config/varno/varno.INI";
    TempDir dir_;
};

TEST_F(SettingsTest, OwnFilesLieBesideTheProgramOrElseInTheConfigurationFolder) {
    EXPECT_EQ(g_programDataFilePath, dir_.Path("varno.DAT"));
    EXPECT_EQ(g_keyFilePath, dir_.Path("varno.key"));
    EXPECT_EQ(g_tempFilePath, dir_.Path("varno.TM1"));

    // The folder does not exist, so the files move to the configuration folder. The data file is
    // named after the program, "edit", but the folder and the cabinet keep the name "varno".
    SetProgramPaths("/no/such/folder/edit");
    EXPECT_EQ(g_programDataFilePath, dir_.Path("config/varno/edit.DAT"));
    EXPECT_EQ(g_defaultCabinetPath, dir_.Path("config/varno/varno.cab"));

    // With so long a folder name the four paths come out empty; joined, they equal "" just when
    // none holds anything.
    SetProgramPaths(dir_.Write(Repeat("d", 250) + "/varno", ""));
    EXPECT_EQ(g_programDataFilePath + g_keyFilePath + g_tempFilePath + g_defaultCabinetPath, "");
}

TEST_F(SettingsTest, AValueOutsideItsRangeReadsAsTheDefault) {
    const struct {
        const char* keys;
        // A reference, so that the comparison reads the variable after Load and not when the table
        // is built.
        const int& variable;
        int expected;
    } cases[] = {
        {"AutoScrollInt=600", g_autoScrollInterval, 600},
        {"AutoScrollInt=601", g_autoScrollInterval, 30},
        {" autoscrollint = 7 tenths", g_autoScrollInterval, 7},
        {"AutoScrollInt=fast", g_autoScrollInterval, 30},
        {"[Other]\nAutoScrollInt=7", g_autoScrollInterval, 30},
        {"RecentFileListCount=17", g_recentFileListCount, 4},
        {"FindBoxFontNo=-1", g_findBoxFontNo, 3},
        {"LongTitle=99999999999999999999", g_longTitle, 0},
        {"GlobalFindCodeDecision=3", g_globalFindCodeDecision, 1},
        {"TabBarHeightAdjust=5", g_tabBarHeightAdjust, 0},
        {"TabBarHeightAdjust=5\nButtonStyleTabBar=1", g_tabBarHeightAdjust, 5},
    };
    for (const auto& c : cases) {
        Load(c.keys);
        EXPECT_EQ(c.variable, c.expected) << c.keys;
    }
}

// Saving merges into the file as it is now, not as it was loaded: the comment and the other
// section survive, "longtitle=0" is replaced where it stands, and missing keys go to the end of
// the section, before its blank line.
TEST_F(SettingsTest, SavingKeepsWhatTheUserWroteEvenMeanwhile) {
    Load("LongTitle=0\n");
    g_longTitle = 1;
    dir_.Write(kFile, "; mine\n[settings]\nBeepSoundType=0\nlongtitle=0\n\n[Other]\nKey=1\n");
    const std::string saved = Save();
    EXPECT_THAT(saved, testing::StartsWith("; mine\n[settings]\nBeepSoundType=0\nLongTitle=1\n"));
    EXPECT_THAT(saved, testing::EndsWith("PathItemLength=65\n\n[Other]\nKey=1\n"));
    EXPECT_THAT(saved, HasSubstr("\nRulerBackColorref=12632256\n"));
    EXPECT_THAT(saved, Not(HasSubstr("ColumnOutString")));
}

TEST_F(SettingsTest, TextsComeBackAsTheyWereAndCannotAddKeys) {
    for (const std::string text : {"  // ", "\"$f\"", "'", "a=b;\x82\xA0", "x\nLongTitle=7"}) {
        Load("");
        g_insertionString = text;
        Save();
        Reload();
        // A text with a line break comes back empty, since written as it is its second line would
        // read as the key LongTitle.
        EXPECT_EQ(g_insertionString, text.find('\n') == std::string::npos ? text : "");
        EXPECT_EQ(g_longTitle, 0);
    }
}

TEST_F(SettingsTest, ChoosesTheCabinet) {
    Load("CabinetName=/x/work.cab");
    EXPECT_EQ(g_cabinetPath, "/x/work.cab");
    for (const std::string& keys : {std::string("CabinetName=/x/work.cab\nInitialCabinet=1"),
                                    "CabinetName=" + Repeat("x", 260), std::string()}) {
        Load(keys);
        EXPECT_EQ(g_cabinetPath, dir_.Path("varno.cab"));
    }
}

TEST_F(SettingsTest, TabPositions) {
    // The file counts columns from 1 and g_tabStops from 0, so 2,12,250 become 1,11,249 and saving
    // adds the one again.
    EXPECT_TRUE(Load("TabPosition=2, 12,250,"));
    EXPECT_THAT(g_tabStops, ElementsAre(1, 11, 249));
    EXPECT_THAT(Save(), HasSubstr("TabPosition=2,12,250\n"));

    const std::string twenty = "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21";
    EXPECT_TRUE(Load("TabPosition=" + twenty));
    // The numbers must rise strictly from 2 to 250, with no gap and at most twenty of them.
    // Subtracting one from -2147483648 would overflow an int.
    for (const std::string& text : std::vector<std::string>{"12,8", "8,8", "1,5", "251", "8,,12",
                                                            "x", "-2147483648", twenty + ",22"}) {
        EXPECT_FALSE(Load("TabPosition=" + text)) << text;
        EXPECT_TRUE(g_tabStops.empty());
    }
    EXPECT_TRUE(Load(""));
    EXPECT_EQ(FormatTabPositions(g_tabStops), "8,12,20,28,36,44,52,60,68,72");
}

TEST_F(SettingsTest, TheWindowPlacementNeedsAllTenNumbers) {
    Load("WindowPos=2,3,-1,-2,-3,-4,10,20,630");
    EXPECT_FALSE(LoadWindowPlacement());

    const WindowPlacement placement{2, ShowCommand::Maximized, -1, -2, -3, -4, 10, 20, 630, 420};
    SaveWindowPlacement(placement);
    EXPECT_THAT(Save(), HasSubstr("WindowPos=2,3,-1,-2,-3,-4,10,20,630,420\n"));
    EXPECT_EQ(LoadWindowPlacement(), placement);
}

// Numbering goes on after the four recent files of the default. The first path has 40 characters
// and is cut to 30: three, the dots, and the last 24.
TEST_F(SettingsTest, FrequentDirectoriesArePackedShortenedAndNumbered) {
    Load(
        "FrequentlyUsedDirectory4=/r&d\nFrequentlyUsedDirectory2=/home/me/0123456789/0123456789/"
        "abcdefghi");
    EXPECT_THAT(FrequentDirMenuLabels(),
                ElementsAre("&5 /ho...789/0123456789/abcdefghi", "&6 /r&&d"));
    EXPECT_THAT(Save(), HasSubstr("FrequentlyUsedDirectory2=/r&d\n"));

    g_recentFileListCount = 16;
    // In UTF-8 each あ has three bytes, so cuts after 3 bytes and before the last 24 would both
    // split one. The split characters are dropped, which leaves "/" and seven whole ones.
    g_frequentDirs = {"/a", "/b", "/c", "/" + Repeat("あ", 10) + "x"};
    EXPECT_THAT(FrequentDirMenuLabels(),
                ElementsAre("&7 /a", "&8 /b", "&9 /c", "&0 /..." + Repeat("あ", 7) + "x"));
}

TEST(CommandLineTest, TellsSwitchesFromPaths) {
    const TempDir dir;
    const std::string existing = dir.Write("a.txt", "");
    // A name that neither exists nor holds a blank is joined with the words after it, so "/L3"
    // ends up in "my file.txt /L3" but not behind an existing file. Names of 255 characters pass
    // and those of 256 are dropped, except after --desktop, which takes the rest as it stands.
    const std::pair<std::vector<std::string>, CommandLine> cases[] = {
        {{}, {}},
        {{"/L12", "-c=3", "my file.txt", "/L1"}, {"", "my file.txt", 12, 3}},
        {{"/A=/x/y z.cab", "/X99", "/tmp/new.txt"}, {"/x/y z.cab", "/tmp/new.txt"}},
        {{"-a\"x.cab\"", "/Lx", "/C-4", "-"}, {"x.cab"}},
        {{"/A"}, {}},
        {{"/lib"}, {"", "/lib"}},
        {{"/L/new.txt"}, {"", "/L/new.txt"}},
        {{"my", "file.txt", "/L3"}, {"", "my file.txt /L3"}},
        {{existing, "/L3"}, {"", existing}},
        {{Repeat("x", 255)}, {"", Repeat("x", 255)}},
        {{"/A" + Repeat("x", 256), Repeat("x", 256)}, {}},
        {{"/L2", "--version", "a.txt"},
         {.file = "a.txt", .line = 2, .asked = CommandLine::Asked::Version}},
        {{"--version", "--help"}, {.asked = CommandLine::Asked::Usage}},
        {{"a.txt", "--help"}, {.file = "a.txt --help"}},
        {{"--desktop", Repeat("x", 300), "/L3", "-a"},
         {.desktopFiles = {Repeat("x", 300), "/L3", "-a"}}},
    };
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(ParseCommandLine(arguments), expected) << testing::PrintToString(arguments);
    }
}

}  // namespace
