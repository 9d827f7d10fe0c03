// What can go wrong with a cabinet file.
#pragma once

#include "base/language.h"

namespace Str {

// The numbers run across the string files: 59399 and 59401, skipped here, belong to texts in
// res/strings.h.
inline constexpr Message InvalidCabinet{59398,
                                        {"Invalid cabinet", "キャビネットが正しくありません"}};
// The only question among these texts; the others just report a failure.
inline constexpr Message ReplaceCabinet{
    59400,
    {"Same name cabinet already exists.\nReplace existing cabinet？",
     "同じ名前のキャビネットがすでにあります。\n置き換えますか？"}};
inline constexpr Message FailedToCreateCabinet{
    59402, {"Failed to create a cabinet", "キャビネットを作成できませんでした"}};
inline constexpr Message FailedToReadCabinet{
    59700, {"Failed to read from Cabinet", "キャビネットを読み込めませんでした"}};
inline constexpr Message FailedToWriteCabinet{
    59701, {"Failed to write to Cabinet", "キャビネットに書き込めませんでした"}};

}  // namespace Str
