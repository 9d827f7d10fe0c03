// The string table: texts of the tag commands.
#pragma once

#include "base/language.h"

namespace Str {

// Numbered texts for choosing an image file, for table cells and for scrolling choices, compiled
// in as constants. Each entry gives its English text first and its Japanese one second.
inline constexpr Message BrowseTitle{59156, {"Browse", "参照"}};
inline constexpr Message PageTitle{59157, {"Page", "ページ"}};
// Labels and pattern lists alternate between single bars, and a double bar ends the list. Only the
// labels are translated, so a new pattern goes into both languages.
inline constexpr Message ImageFilter{
    59158,
    {"Image(*.gif;*.jpg)|*.gif;*.jpg|All Files(*.*)|*.*||",
     "イメージ(*.gif;*.jpg)|*.gif;*.jpg|すべてのファイル(*.*)|*.*||"}};
inline constexpr Message BackgroundImage{59159, {"Background Image", "背景イメージ"}};
inline constexpr Message TableWizard{59485, {"Table Wizard", "テーブルウィザード"}};
inline constexpr Message Normal{59486, {"Normal", "標準"}};
inline constexpr Message TableHeader{59489, {"Table Header", "テーブルの見出し"}};
inline constexpr Message TableData{59490, {"Table Data", "テーブルのデータ"}};
inline constexpr Message SelectionTooLarge{
    59491, {"The selection is too large.", "選択範囲が大きすぎます。"}};
inline constexpr Message ScrollingYes{59494, {"Do", "する"}};
inline constexpr Message ScrollingNo{59495, {"Don't", "しない"}};
inline constexpr Message ScrollingAuto{59496, {"Auto", "自動"}};

}  // namespace Str
