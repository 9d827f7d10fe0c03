/*
 * Searches files through the Japanese dialog and follows the result lines back to their places.
 * File contents and names come in different encodings, while the result text is compared as Shift
 * JIS. Each search opens a result document, and the jump keys work from its lines, so it has to
 * stay open while they are used.
 */
#include "search_fixture.h"
#include "shell/model/settings.h"

namespace {

TEST_F(SearchTest, FindInFilesReadsFilesInTheChosenCode) {
    const std::string path = Home().Write("a.euc", Iconv("一\n漢字\n", "UTF-8", "EUC-JP"));
    ExpectDialog([](QDialog& dialog) {
        Fill(dialog, "検索する文字列(T):", "漢");
        Fill(dialog, "検索するファイル(F):", "*.euc");
        Fill(dialog, "文字コード(C):", "EUC");
        Click(dialog, "OK");
    });
    ExpectMessage("検索したファイル数 : 1\n\n見つかった数 : 1");
    ChooseFromMenu(Cmd::FindInFiles);
    EXPECT_EQ(Text(), path + Sjis("(2): 漢字\r\n"));
    EXPECT_EQ(g_globalFindCodeDecision, 3);
}

// Names as the file system has them: UTF-8, and the bytes of an older Shift JIS system.
TEST_F(SearchTest, ResultLinesShowJapaneseFileNamesAndTheTagKeysOpenThoseFiles) {
    // The two names are stored as different bytes on disk, yet both have to be readable in the
    // result and lead back to their own file.
    const std::string old = Home().Write(Sjis("古い.txt"), "findme\n");
    const std::string note = Home().Write("資料 2024/メモ.txt", "x\nfindme\n");
    ExpectDialog([](QDialog& dialog) {
        Fill(dialog, "検索する文字列(T):", "findme");
        Fill(dialog, "検索するファイル(F):", "*.txt");
        Click(dialog, "OK");
    });
    ExpectMessage("検索したファイル数 : 2\n\n見つかった数 : 2");
    ChooseFromMenu(Cmd::FindInFiles);
    EXPECT_EQ(Text(), Home().Path() + Sjis("/古い.txt(1): findme\r\n") + Home().Path() +
                          Sjis("/資料 2024/メモ.txt(2): findme\r\n"));
    CQuenzDoc& results = Window().Doc();
    Window().SetCaret({0, 0});

    const auto marked = [] {
        // The caret counts display rows, which differ from text lines where a line wraps, so the
        // row is converted before one is added.
        const Offset line = Window().Rows().TextLineOfRow(Window().Caret().row);
        EXPECT_TRUE(Window().Doc().Model().GetMarks().tagJumpLine.has_value());
        return Window().Doc().Path() + ":" + std::to_string(line + 1);
    };
    QTest::mouseDClick(Window().viewport(), Qt::LeftButton, {},
                       Window().ColRowToClient({3, 0}) + QPoint(2, 2));
    Settle();
    EXPECT_EQ(marked(), old + ":1");
    Press(Qt::Key_F5);
    EXPECT_EQ(marked(), note + ":2");
    Press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(marked(), note + ":2");
    Press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(marked(), old + ":1");
    Press(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    // The last key leads back to the result document itself, not to a copy of it.
    EXPECT_EQ(&Window().Doc(), &results);
    EXPECT_EQ(Beeps(), 0);
}

}  // namespace
