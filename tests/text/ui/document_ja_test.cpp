/*
 * Checks that Save As in a character code that cannot hold the whole text is refused by a message,
 * creates no file and leaves path and code alone.
 */
#include <filesystem>

#include "res/strings.h"
#include "support/window/editor_test.h"
#include "text/ui/view.h"

namespace {

class DocumentTest : public EditorTest {};

TEST_F(DocumentTest, ASaveInACodeThatLacksACharacterNamesItAndWritesNothing) {
    Document& document = Open("a.txt", Sjis("あ\r\nい") + "\xFA\x40" + Sjis("う") + "\xF0\x40\r\n");
    for (const QString code : {"JIS", "EUC"}) {
        ExpectFileDialog("b.txt", [&](QDialog& dialog) { Fill(dialog, "文字コード(C):", code); });
        ExpectMessage("2 行目の「ⅰ」(FA 40) をはじめ、" + code +
                      " で表せない文字が含まれています。保存しませんでした。");
        SendCommand(Cmd::FileSaveAs);
        EXPECT_FALSE(std::filesystem::exists(Home().Path("b.txt")));
        EXPECT_EQ(document.Path(), Home().Path("a.txt"));
        EXPECT_EQ(ActiveTextView()->Doc().Format().code, TextCode::ShiftJis);
    }
}

}  // namespace
