/*
 * Checks how a tool's argument template becomes a program call, and how the tool's output becomes
 * document text. The command tests really run what BuildToolCommand returns, in a child process,
 * and a small script notes the arguments it got in the file "out", so the expectations cover
 * whatever a shell does on the way. The output tests feed ToolOutputFilter one byte string in two
 * pieces and demand the same text wherever the cut lies. They switch the global g_isShiftJisFont
 * and must set it back to false for the tests that follow.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/code_page.h"
#include "shell/model/tool_command.h"
#include "shell/model/tool_output.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

// Blanks, both quotes, command substitutions, a wildcard and a backslash before a line break: a
// shell that read this name as code would split it or create extra files.
const std::string kName = "a b;touch x'$(touch y)\"`touch z` *\\\n.txt";

class ToolCommandTest : public testing::Test {
protected:
    // execv needs the execute permission. The script is there already, since members are
    // initialized before this body runs.
    ToolCommandTest() { chmod(program_.c_str(), 0700); }

    // The arguments that the program received, each in brackets.
    std::string Received(const std::string& arguments, int internalCommand,
                         const std::string& path) {
        // The callback answers the placeholders that do not come from the path: $l is 12, $z is
        // empty, and other codes give a text with a blank, which must still arrive as one
        // argument.
        const ToolCommand command = BuildToolCommand(
            {program_, arguments, dir_.Path(), internalCommand},
            {path, [](char code) { return code == 'l'   ? "12"
                                          : code == 'z' ? ""
                                                        : "two words"; }});
        std::vector<const char*> argv = {command.program.c_str()};
        for (const std::string& argument : command.arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        // The script appends to this file, so the output of an earlier call has to go first.
        dir_.Write("out", "");
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(command.directory.c_str()) == 0)
                execv(argv[0], const_cast<char**>(argv.data()));
            // Reached when chdir or execv failed. _exit ends the child without running
            // destructors, which would otherwise delete the folder the parent still uses.
            _exit(1);
        }
        waitpid(child, nullptr, 0);
        return dir_.Read("out");
    }

    TempDir dir_;
    // Must be declared after dir_, which its initializer writes to. The blank and the apostrophe
    // in the folder test the quoting of the program's own path.
    const std::string program_ = dir_.Write(
        "my tool's/show args", "#!/bin/sh\nfor a; do printf '[%s]' \"$a\"; done >>out\n");
};

TEST_F(ToolCommandTest, AFileNameIsDataWithOrWithoutTheShellAndQuotes) {
    const std::string path = "/my dir/" + kName;
    // A placeholder glued to other text stays in one argument, and an empty one still makes an
    // argument when it stands alone. In $$$n the first two signs give a plain dollar and the rest
    // gives the name.
    const std::pair<const char*, std::string> cases[] = {
        {"$n", "[" + kName + "]"},
        {"\"$f\" '$n'", "[" + path + "][" + kName + "]"},
        {"-o$n.bak  +$l $D", "[-o" + kName + ".bak][+12][two words]"},
        {"$z $l \"$z\" x$z", "[][12][][x]"},
        {"\"it's $n\" 'say \"$n\"'", "[it's " + kName + "][say \"" + kName + "\"]"},
        {"\\\"$n \"\" $$$n", "[\"" + kName + "][][$" + kName + "]"},
        {"\\$n \"\\$n\"", "[\\" + kName + "][\\" + kName + "]"},
    };
    for (const int internalCommand : {0, 1}) {
        for (const auto& [arguments, expected] : cases) {
            EXPECT_EQ(Received(arguments, internalCommand, path), expected)
                << arguments << internalCommand;
        }
        // Without a document its name is still an argument, and the next one keeps its place.
        EXPECT_EQ(Received("a $f $n $l b $", internalCommand, ""), "[a][][][12][b]");
        const std::string longPath = "/" + Repeat("p", 250);
        EXPECT_EQ(Received("$f $f", internalCommand, longPath), Repeat("[" + longPath + "]", 2));
    }
    // Only the program's folder and its output.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 2);
}

TEST_F(ToolCommandTest, WhatTheUserTypedKeepsItsShellMeaning) {
    // The shell expands o* to "out", which exists by then. $$ hands it a single dollar: $((1+2))
    // is 3, $((12+1)) is 13, $# is 0, and the echo adds the shell's $0.
    EXPECT_EQ(Received("o* $$((1+2)) $$(($l+1)) $$#; echo $$0 >>out", 1, ""),
              "[out][3][13][0]sh\n");
    // Even inside a command substitution typed by the user, the name must reach printf unchanged.
    EXPECT_EQ(Received("\"$$(printf %s '$n')\" \"`printf %s '$n'`\"", 1, kName),
              Repeat("[" + kName + "]", 2));
    // Without the shell these characters mean nothing special; the unpaired quote and the
    // backslash stay.
    EXPECT_EQ(Received("o* ; don't C:\\dir", 0, ""), "[o*][;][don't][C:\\dir]");
}

TEST_F(ToolCommandTest, AProgramRunsInItsOwnFolderUnlessToldOtherwise) {
    EXPECT_EQ(BuildToolCommand({program_}, {}).directory, dir_.Path("my tool's"));
    EXPECT_EQ(BuildToolCommand({program_, "", "sub"}, {}).directory, dir_.Path("my tool's/sub"));
    EXPECT_EQ(BuildToolCommand({program_, "", "", 1}, {}).directory, "");
}

TEST(ToolOutputTest, TheTextDoesNotDependOnWhereThePiecesEnd) {
    g_isShiftJisFont = true;
    // A zero byte becomes a blank, and a lone \n or \r becomes \r\n just as a whole pair does. The
    // final \x82 is half a character and comes out with Finish.
    const std::string output = Nul("a") + "b\r\n\n1%\r2%\n\x88\x9F\x88\x9F\r\n\x82";
    for (std::size_t cut = 0; cut <= output.size(); ++cut) {
        ToolOutputFilter filter;
        const std::string first = filter.Convert(output.substr(0, cut));
        const std::string second = filter.Convert(output.substr(cut));
        EXPECT_EQ(first + second + filter.Finish(),
                  "a b\r\n\r\n1%\r\n2%\r\n\x88\x9F\x88\x9F\r\n\x82");
        // A \r may be followed by its \n in the next piece, and \x88 by its second byte, so both
        // are held back until that is known.
        EXPECT_FALSE(first.ends_with('\r') || first.ends_with('\x88')) << cut;
    }
    g_isShiftJisFont = false;
}

// What gcc writes in a UTF-8 locale, a grep over Shift JIS files, and the like.
TEST(ToolOutputTest, AUtf8LineTakesTheCodePageAndAnyOtherKeepsItsBytes) {
    const std::string quoted = "a.c:3: error: \xE2\x80\x98twice\xE2\x80\x99 declared";
    const std::string shiftJis = Iconv("表示: “x” ‘y’", "UTF-8", "CP932");
    for (const bool japanese : {false, true}) {
        g_isShiftJisFont = japanese;
        const char* page = japanese ? "CP932" : "CP1252";
        // A line that is valid UTF-8 throughout is converted, with "?" for characters the code
        // page lacks: é in CP932, the emoji in both. One invalid sequence leaves the whole line as
        // it was; overlong forms, surrogates and values above U+10FFFF count as invalid.
        const std::pair<std::string, std::string> lines[] = {
            {quoted, Iconv(quoted, "UTF-8", page)},
            {"caf\xC3\xA9 \xF0\x9F\x98\x80", japanese ? "caf? ?" : "caf\xE9 ?"},
            {shiftJis, shiftJis},
            {"caf\xE9", "caf\xE9"},
            {"\xE2\x80\x98half of it is \xE9", "\xE2\x80\x98half of it is \xE9"},
            {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", "\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80"},
            {"ascii", "ascii"},
        };
        // Alternate line ends, and none after the last line.
        std::string output;
        std::string expected;
        for (const auto& [line, text] : lines) {
            const bool first = output.empty();
            output += (first ? "" : expected.size() % 2 == 0 ? "\n" : "\r\n") + line;
            expected += (first ? "" : "\r\n") + text;
        }
        for (std::size_t cut = 0; cut <= output.size(); ++cut) {
            ToolOutputFilter filter;
            std::string text = filter.Convert(output.substr(0, cut));
            text += filter.Convert(output.substr(cut));
            EXPECT_EQ(text + filter.Finish(), expected) << japanese << cut;
        }
    }
    g_isShiftJisFont = false;
}

TEST(ToolOutputTest, ALongLineIsJudgedInPartsThatNoPieceEndMoves) {
    g_isShiftJisFont = true;
    // More than two full parts, so the filter has to judge the line before its end is seen.
    const std::size_t length = 2 * ToolOutputFilter::kLongestJudgedLine + 10;
    const std::string utf8 = Repeat("\xE2\x80\x98", length / 3);
    // The "x" moves the pairs to odd offsets, so an even cut falls inside a pair.
    const std::string shiftJis = "x" + Repeat("\x88\x9F", length / 2);
    for (const std::string& line : {utf8, shiftJis}) {
        const std::string expected = line == utf8 ? Iconv(line, "UTF-8", "CP932") : line;
        for (const std::size_t cut : {std::size_t{1}, std::size_t{2}, length / 2, length - 1}) {
            ToolOutputFilter filter;
            std::string text = filter.Convert(line.substr(0, cut));
            EXPECT_FALSE(text.ends_with('\x88')) << cut;
            text += filter.Convert(line.substr(cut));
            EXPECT_EQ(text + filter.Finish(), expected) << cut;
        }
    }
    g_isShiftJisFont = false;
}

}  // namespace
