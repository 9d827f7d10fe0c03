// Texts of the recorder, the settings sheets and the file list.
#pragma once

#include "base/language.h"

namespace Str {

// It has no Japanese text, as there are only placeholders and spaces in it and nothing to
// translate.
inline constexpr Message RecordPane{59149, {"%1 %2      "}};
inline constexpr Message OperationBufferFull{
    59422,
    {"Over the maximum operation bufffer size. The recording will be stopped.",
     "操作バッファの最大サイズを超えました。記録を終了します。"}};
inline constexpr Message InvalidOperationName{
    59423, {"Invalid file name", "ファイル名が正しくありません"}};
inline constexpr Message ReplaceOperationFile{
    59424,
    {"Same name file already exists.\nReplace existing file？",
     "同じ名前のファイルがすでにあります。\n置き換えますか？"}};
// The English text says "macro" for what the Japanese text and the names here call operations.
inline constexpr Message FailedToWriteOperations{
    59426, {"Failed to write a macro file", "操作ファイルに書き込めませんでした"}};

inline constexpr Message CabinetSheet{59438, {"Cabinet", "キャビネット"}};
// This text and the next two each report a different limit: a size, a length and a count.
inline constexpr Message KeywordTextTooLarge{59403,
                                             {"Over a maximum size", "最大サイズを超えています"}};
inline constexpr Message KeywordTooLong{59404,
                                        {"Over a maximum length", "最大の長さを超えています"}};
inline constexpr Message TooManyKeywords{59405, {"Over a maximum count", "最大数を超えています"}};
inline constexpr Message AddFilesTitle{59500, {"Add", "追加"}};
inline constexpr Message FileNameColumn{59501, {"File Name", "ファイル名"}};
inline constexpr Message FileListTitle{59502, {"File List", "ファイルリスト"}};

inline constexpr Message CommonSettingsSheet{59455, {"Common Settings", "共通設定"}};

inline constexpr Message CustomizeSheet{59448, {"Customize", "カスタマイズ"}};
inline constexpr Message SelectCommandTitle{59440, {"Select Command", "コマンドの選択"}};
// Reads the same as TooManyKeywords but has its own number, so either can be reworded alone.
inline constexpr Message TooManyTools{59441, {"Over a maximum count", "最大数を超えています"}};
// In the entries from here to HelpEntry, parentheses mark the box and the separator, while Find
// Next and Help go without.
inline constexpr Message FindBoxEntry{59444, {"(Find What Box)", "(検索ボックス)"}};
inline constexpr Message FindNextEntry{59445, {"Find Next", "次を検索"}};
inline constexpr Message SeparatorEntry{59446, {"(Separator)", "(セパレータ)"}};
inline constexpr Message HelpEntry{59447, {"Help", "ヘルプ"}};
inline constexpr Message OpenDirectoryEntry{59451, {"Open Directory %1", "ディレクトリ %1 を開く"}};

}  // namespace Str
