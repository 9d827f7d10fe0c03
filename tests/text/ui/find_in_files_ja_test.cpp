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

}  // namespace
