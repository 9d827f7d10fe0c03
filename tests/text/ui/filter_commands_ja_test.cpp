/*
 * Opens the line extraction sheet and the free conversion dialog under Japanese texts, compares
 * the entries they list, and cancels both.
 */
#include "search_fixture.h"

namespace {

TEST_F(SearchTest, ExtractLinesAndFreeConversionKeepTheirJapaneseTexts) {
    ExpectDialog([](QDialog& sheet) {
        ShowPage(sheet, "ステップ2");
        EXPECT_EQ(ListedTexts(sheet),
                  QStringList({"続き (改行で表示　E:終了)", "    題名：",
                               "受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  "
                               "6:転送＋削除  E:終了)"}));
        Click(sheet, "キャンセル");
    });
    ChooseFromMenu(Cmd::ExtractLines);

    ExpectDialog([](QDialog& dialog) {
        const QStringList names = ListedTexts(dialog);
        // Pins the count and both ends of the list; a change among the thirteen names between them
        // goes unnoticed.
        EXPECT_EQ(names.size(), 15);
        EXPECT_EQ(names.front(), "＜半角英記号＞");
        EXPECT_EQ(names.back(), "＜全角空白＞");
        Click(dialog, "キャンセル");
    });
    ChooseFromMenu(Cmd::FreeConversion);
}

}  // namespace
