// The string table: texts that several features show. Each feature's own are in strings_*.h.
#pragma once

#include "base/language.h"

namespace Str {

inline constexpr Phrase AppTitle{"Qiv Varno"};

inline constexpr Message OverMaxCharacters{
    59394, {"Over a maximum character count", "最大文字数を超えています"}};
inline constexpr Message OverMaxLines{59395,
                                      {"Over a maximum line count", "最大行数を超えています"}};
inline constexpr Message MemoryInsufficient{59399,
                                            {"Memory insufficient. Terminate another applications "
                                             "and \nenlarge unused memory size, then retry.",
                                             "メモリが不足しています。他のアプリケーションを終了し"
                                             "て\n空きメモリを増やしてから、やり直してください。"}};
inline constexpr Message InvalidPathName{59401, {"Invalid path name", "パス名が正しくありません"}};
inline constexpr Message OverUndoSize{
    59433,
    {"Over undo buffer size. Force the operation?",
     "元に戻すためのバッファのサイズを超えます。操作を続けますか？"}};
inline constexpr Message FileDoesNotExist{
    59442, {"Specified file does not exist", "指定されたファイルは存在しません"}};
inline constexpr Message Browse{59449, {"Browse", "参照"}};
inline constexpr Message SaveChanges{61216, {"Save changes to %1?", "%1 への変更を保存しますか？"}};
inline constexpr Message OpenTitle{61440, {"Open", "開く"}};
inline constexpr Message SaveAsTitle{61441, {"Save As", "名前を付けて保存"}};
inline constexpr Message InvalidFilename{61696,
                                         {"Invalid filename.", "ファイル名が正しくありません。"}};
inline constexpr Message FailedToOpen{61697,
                                      {"Failed to open document.", "文書を開けませんでした。"}};
inline constexpr Message FailedToSave{61698,
                                      {"Failed to save document.", "文書を保存できませんでした。"}};
// A save that meets a link that another user may have planted, to lead it to a file of the user's.
inline constexpr Message LinkNotFollowed{
    59510,
    {"%1 is a link that another user made. Nothing was saved through it.",
     "%1 は他のユーザーが作ったリンクです。リンク先には保存しませんでした。"}};
// A save whose name now leads into another folder than the one that the document came from,
// which another user may have put there in its place.
inline constexpr Message FolderReplaced{
    59530,
    {"The folder of %1 was replaced by another one. Nothing was saved in it.",
     "%1 のフォルダーは別のフォルダーに置き換えられています。そこには保存しませんでした。"}};
inline constexpr Message FileHeldByAnother{
    59531,
    {"Another program holds %1, so it was not saved.",
     "%1 は他のプログラムが使用中のため、保存できませんでした。"}};
// On opening a file that a save was cut off from: the file may be torn.
inline constexpr Message SaveWasCutOff{
    59532,
    {"A save of %1 was cut off, so the file may not be whole. Its old content is kept in %2.",
     "%1 の保存が途中で止まったため、ファイルが完全でない可能性があります。元の内容は %2 "
     "に残っています。"}};

// The choices of a character code.
inline constexpr Message CodeAuto{59473, {"Auto", "自動"}};
inline constexpr Message CodeShiftJis{59474, {"Shift JIS", "シフトJIS"}};
inline constexpr Message CodeJis{59475, {"JIS"}};
inline constexpr Message CodeEuc{59476, {"EUC"}};

// Refusals of a dialog field.
inline constexpr Message EnterInteger{61712,
                                      {"Please enter an integer.", "整数を入力してください。"}};
inline constexpr Message EnterNumber{61713, {"Please enter a number.", "数値を入力してください。"}};
inline constexpr Message EnterIntegerBetween{
    61714,
    {"Please enter an integer between %1 and %2.", "%1 から %2 までの整数を入力してください。"}};
inline constexpr Message EnterNumberBetween{
    61715,
    {"Please enter a number between %1 and %2.", "%1 から %2 までの数値を入力してください。"}};
inline constexpr Message EnterFewerCharacters{
    61716, {"Please enter no more than %1 characters.", "%1 文字以内で入力してください。"}};
inline constexpr Message EnterPositiveInteger{
    61719, {"Please enter a positive integer.", "正の整数を入力してください。"}};

}  // namespace Str
