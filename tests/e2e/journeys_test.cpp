// What a person does in a day, with real keys.
#include <gmock/gmock.h>

#include "support/bytes.h"
#include "support/desktop/desktop.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Each test starts the program on files in the home and watches window titles and saved files.
// Keys are only sent, not confirmed, so a wait has to follow before the next step relies on their
// effect.
class Journey : public DesktopTest {
protected:
    // Call this only when everything is saved, since no question about saving is answered here.
    void Quit() {
        Keys("alt+f x");
        ExpectCleanExit();
    }
};

TEST_F(Journey, EditSaveQuitAndComeBackToTheSamePlace) {
    Home().Write("main.cpp", "int main() {\n}\n");
    Launch(Program::English, {"main.cpp"});
    WaitForWindow("[main.cpp]");
    Keys("End Return Tab");
    Type("return 0;");
    Keys("ctrl+s");
    WaitForFile("main.cpp", "int main() {\n\treturn 0;\n}\n");
    Quit();

    // No file is named this time: the program must reopen main.cpp by itself with the caret after
    // "return 0;", or the comment would be typed elsewhere.
    Launch(Program::English);
    WaitForWindow("[main.cpp]");
    Type(" // done");
    Keys("ctrl+s");
    WaitForFile("main.cpp", "int main() {\n\treturn 0; // done\n}\n");
    Quit();
}

TEST_F(Journey, SearchFilesJumpToTheHitAndPlayACleanUp) {
    Home().Write("a.txt", "keep\n# needle\n# two\n# three\n");
    Launch(Program::English);
    Keys("ctrl+g");
    WaitForWindow("Find In Files");
    Type("needle");
    Keys("alt+f");
    Type("*.txt");
    Keys("Return");
    // The summary has the title of the progress dialog, but is modal.
    WaitUntil("the results", [&] {
        // xdotool fails when it finds no window, and "|| true" turns that into empty output, so
        // the wait can try again.
        return !Run("sh", {"-c", "xdotool search --name Untitled2 || true"}).empty();
    });
    WaitUntil("the summary", [&] {
        return Run("sh", {"-c", "xprop -id $(xdotool getwindowfocus) || true"})
                   .find("_NET_WM_STATE_MODAL") != std::string::npos;
    });
    Keys("Return");
    WaitForWindow("[Untitled2]");
    // Scrolls to the top so that the hit lies under the fixed screen position that is
    // double-clicked next. A change to the layout above the text would move it.
    Keys("ctrl+Home");
    Run("xdotool", {"mousemove", "100", "97", "click", "--repeat", "2", "--delay", "60", "1"});
    WaitForWindow("[a.txt]");

    // Records two Deletes and a Down, which strip "# " from the needle line and step to the next.
    // Two playbacks then do the same for "two" and "three". This needs the jump to leave the caret
    // at the start of the line.
    Keys("alt+p Return Delete Delete Down alt+p Return alt+p p alt+p p ctrl+s");
    WaitForFile("a.txt", "keep\nneedle\ntwo\nthree\n");
}

TEST_F(Journey, PatchABinary) {
    // The explicit length keeps the zero byte, where a plain literal would end.
    Home().Write("data.bin", std::string("\xFF\xFF\xFF\xFF\0\1", 6));
    Launch(Program::English);
    Keys("ctrl+o");
    WaitForWindow("Open");
    Type("data.bin");
    Keys("alt+o");
    WaitForWindow("[data.bin]");
    // Insert switches to overwriting, and the digits 4 and 1 form the byte 0x41, "A". The file
    // therefore stays six bytes long.
    Keys("Insert 4 1 ctrl+s");
    WaitForFile("data.bin", std::string("A\xFF\xFF\xFF\0\1", 6));
    Quit();
}

TEST_F(Journey, JapaneseTextStaysInItsCode) {
    Home().Write("euc.txt", Iconv("表示\n", "UTF-8", "EUC-JP"));
    Launch(Program::Japanese, {"euc.txt"});
    WaitForWindow("[euc.txt]");
    // Copies one two-byte character and pastes it at the line's end. End also drops the selection,
    // so the paste does not replace it.
    Keys("shift+Right ctrl+c End ctrl+v ctrl+s");
    WaitForFile("euc.txt", Iconv("表示表\n", "UTF-8", "EUC-JP"));
    Quit();
}

TEST_F(Journey, TheDesktopStartsTheEditorWithANameLongerThanTheCommandLineTakes) {
    // Pads the folder name until the whole path has 257 characters: with a home prefix of 20 and 9
    // for "/long.txt", that takes 228. The subtraction is unsigned, so a prefix longer than 248
    // would wrap around.
    const std::size_t folder = 257 - Home().Path("").size() - std::string_view("/long.txt").size();
    const std::string path = Home().Write(std::string(folder, 'd') + "/long.txt", "text");
    ASSERT_EQ(path.size(), 257U);
    Launch(Program::English, {"--desktop", QString::fromStdString(path)});
    WaitForWindow("[long.txt]");
    Quit();
}

TEST_F(Journey, InstalledFilesLeadTheDesktopToTheRunningEditorOfItsLanguage) {
    // The space in the prefix tests the quoting of the program's path in the installed entries.
    const QString prefix = QString::fromStdString(Home().Path("my prefix"));
    const QString entry = prefix + "/share/applications/varno.desktop";
    const QString japaneseEntry = prefix + "/share/applications/varno-ja.desktop";
    Run("cmake", {"--install", VARNO_BUILD_DIR, "--prefix", prefix});
    for (const QString& desktopFile : {entry, japaneseEntry}) {
        // The validator prints nothing for a valid entry.
        EXPECT_EQ(Run("desktop-file-validate", {desktopFile}), "");
        EXPECT_THAT(Home().Read(desktopFile.mid(Home().Path().size() + 1).toStdString()),
                    HasSubstr("\nMimeType=text/plain;"));
    }
    EXPECT_THAT(Home().Read("my prefix/share/applications/varno-ja.desktop"),
                AllOf(HasSubstr("\nName[ja]=Qiv Varno 日本語版\n"),
                      HasSubstr("my prefix/bin/varno-ja\" --desktop %F\n")));
    EXPECT_THAT(Home().Read("my prefix/share/dbus-1/services/VARNO.AUTOINT.service"),
                HasSubstr("my prefix/bin/varno"));
    EXPECT_THAT(Home().Read("my prefix/share/icons/hicolor/scalable/apps/varno.svg"),
                HasSubstr("<svg"));

    Launch(Program::English);
    Run("gio", {"launch", entry, QString::fromStdString(Home().Write("a b.txt", "text"))});
    WaitForWindow("[a b.txt]");
    // The Japanese entry starts a Japanese editor of its own beside the English one.
    Run("gio", {"launch", japaneseEntry, QString::fromStdString(Home().Write("c.txt", "text"))});
    WaitForWindow("[c.txt]");
    // A different process owns the active window, so the English editor did not take this file.
    EXPECT_NE(std::stoll(Run("xdotool", {"getactivewindow", "getwindowpid"})),
              Editor().processId());
    // Ends the Japanese editor first. The wait makes sure that the keys of Quit reach the English
    // one, whose exit is checked.
    Keys("alt+f x");
    WaitForWindow("[a b.txt]");
    // Had a second editor opened it, the first would not be the one to end.
    Quit();
}

}  // namespace
