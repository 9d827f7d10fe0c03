// The string table: searching, replacing, Extract Lines and Free Conversion.
#pragma once

#include "base/language.h"

namespace Str {

// Numbered texts and plain phrases for searching, replacing and extracting lines, held as
// compile-time constants in English and then Japanese. A `Message` carries a number beside its two
// texts, while a `Phrase` has the texts alone.
inline constexpr Message TextTooLong{59413, {"Too long text", "文字列が長すぎます"}};
inline constexpr Message ReplacedCount{59414, {"%1 replaced", "%1 個置換しました"}};
inline constexpr Message AskStop{59415, {"Stop?", "中止しますか？"}};
// `%1` is the number of files and `%2` the number of finds; both languages need both marks, since
// either text may be the one shown.
inline constexpr Message FindInFilesCounts{
    59416,
    {"Searched files : %1\n\nFound count : %2", "検索したファイル数 : %1\n\n見つかった数 : %2"}};
inline constexpr Message ExtractLinesTitle{59456, {"Extract Lines", "行の抽出"}};
inline constexpr Message RunButton{59457, {"Run", "実行"}};
// The four labels for a line or a start line share the access key T, and the two for an end line
// use N, so a start and an end label can stand together without a clash.
inline constexpr Message DeleteLineLabel{59458, {"Delete Line(&T):", "削除する行(&T):"}};
inline constexpr Message ExtractLineLabel{59459, {"Extract Line(&T):", "抽出する行(&T):"}};
inline constexpr Message StartLineDeletedLabel{59460,
                                               {"Start Line Deleted(&T):", "削除の開始行(&T):"}};
inline constexpr Message StartLineExtractedLabel{
    59461, {"Start Line Extracted(&T):", "抽出の開始行(&T):"}};
inline constexpr Message EndLineDeletedLabel{59462, {"End Line Deleted(&N):", "削除の終了行(&N):"}};
inline constexpr Message EndLineExtractedLabel{59463,
                                               {"End Line Extracted(&N):", "抽出の終了行(&N):"}};
inline constexpr Message SourceTooLarge{59471,
                                        {"Source size is too large", "変換する範囲が大きすぎます"}};

inline constexpr Phrase ReplaceTitle{"Replace", "置換"};
inline constexpr Phrase FindInFilesTitle{"Find In Files", "ファイルから検索"};
// English marks a letter within the word; Japanese has no such letter and appends it in
// parentheses, so the access key is M in both.
inline constexpr Phrase MatchCaseOption{"&Match Case", "大文字と小文字を区別する(&M)"};
inline constexpr Phrase RegularExpressionOption{"Regular &Expression", "正規表現(&E)"};

}  // namespace Str
