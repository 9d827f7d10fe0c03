// The string table: texts of the visual HTML editor.
#pragma once

#include "base/language.h"

namespace Str {

inline constexpr Message OverMaxFonts{59150,
                                      {"Over maximum fonts.", "フォント数が上限を超えています。"}};
inline constexpr Message OverMaxVisualCharacters{
    59152, {"Over maximum characters.", "文字数が上限を超えています。"}};
inline constexpr Message OverMaxPages{59153,
                                      {"Over maximum pages.", "ページ数が上限を超えています。"}};
inline constexpr Message SelectionTooLong{59154,
                                          {"Selection is too long.", "選択範囲が長すぎます。"}};
inline constexpr Message TooLargeForVisual{
    59181,
    {"File is too large to read with HTML use. Read with Text use.",
     "ファイルが大きすぎるため HTML ビジュアルでは開けません。テキストとして開いてください。"}};
// As `NoFormInCode`, for a character of the page's title or of a link's target.
inline constexpr Message NoFormInPageTags{
    59521,
    {"The page's title or a link holds characters that %1 has no form for, the first being \"%2\" "
     "(%3). Nothing was saved.",
     "ページのタイトルかリンクに、「%2」(%3) をはじめ、%1 で表せない文字が含まれています。"
     "保存しませんでした。"}};
inline constexpr Message FailedToCreateHtml{
    59184, {"Failed to create the HTML File.", "HTML ファイルを作成できませんでした。"}};

}  // namespace Str
