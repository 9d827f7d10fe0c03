// The string table: saving a text, its attribute file, and the editing commands.
#pragma once

#include "base/language.h"

namespace Str {

inline constexpr Message AttributeNameTaken{
    59407,
    {"Failed to create an attribute file. Don't use \".ATR\"  as the last part of a text file "
     "name.",
     "属性ファイルを作成できません。テキストファイル名の末尾に \".ATR\" を使わないでください。"}};
inline constexpr Message AttributeCreateFailed{
    59408, {"Failed to create an attribute file", "属性ファイルを作成できません"}};
inline constexpr Message AttributeReadFailed{
    59409, {"Failed to read an attribute file", "属性ファイルを読み込めません"}};
inline constexpr Message AttributeMismatch{
    59411,
    {"Failed to read an attribute file. Because it's contents don't correspond with the text file "
     "ones.",
     "属性ファイルを読み込めません。内容がテキストファイルと一致していません。"}};
inline constexpr Message AttributeFileOfAnother{
    59533,
    {"%1 belongs to another user and cannot be replaced, so the bookmarks and text marks were "
     "not saved. The text was saved.",
     "%1 は他のユーザーのファイルで置き換えられないため、ブックマークとテキストマークは保存し"
     "ませんでした。テキストは保存しました。"}};
inline constexpr Message ReplaceForeignAttributeFile{
    59412,
    {"Same name file with the attribute file detected. Replace it?",
     "属性ファイルと同じ名前のファイルがあります。置き換えますか？"}};
inline constexpr Message JumpLineLabel{59468, {"&Line number:", "行番号(&L):"}};
inline constexpr Message JumpOffsetLabel{59469, {"&Offset", "オフセット(&O)"}};
inline constexpr Message TooLargeToConvert{
    59480,
    {"Document size is too large. Save it with \"Enter=CRLF\".",
     "文書が大きすぎます。\"改行=CRLF\" で保存してください。"}};
// A save in JIS or EUC of a text that holds a character of neither: %1 the code, %2 the character,
// %3 its bytes in hexadecimal, %4 its line.
inline constexpr Message NoFormInCode{
    59520,
    {"The text holds characters that %1 has no form for, the first being \"%2\" (%3) on line %4. "
     "Nothing was saved.",
     "%4 行目の「%2」(%3) をはじめ、%1 で表せない文字が含まれています。保存しませんでした。"}};
inline constexpr Message SelectionTooLarge{
    59493, {"The selection is too large. ", "選択範囲が大きすぎます。"}};

}  // namespace Str
