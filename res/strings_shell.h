// Texts of the frame, the file dialog, the data file, the key assignments and the user tools.
#pragma once

#include "base/language.h"

namespace Str {

// Numbered texts about the frame title, the kinds of file, line ends, the data file and key
// assignments, all fixed at compile time. Where an entry has two texts, English comes first and
// Japanese second; the frame title and the three line-end names give a single text. A `%1` keeps
// the place of a value known only when the text is shown.
inline constexpr Message FrameTitle{57347, {"Qiv Varno : %1"}};
inline constexpr Message KindAuto{59464, {"Auto", "自動"}};
inline constexpr Message KindText{59465, {"Text File", "テキストファイル"}};
inline constexpr Message KindBinary{59466, {"Binary File", "バイナリファイル"}};
inline constexpr Message KindCabinet{59467, {"Cabinet File", "キャビネットファイル"}};
inline constexpr Message KindHtml{59472, {"HTML File", "HTML ファイル"}};
inline constexpr Message KindHtmlVisual{59492, {"HTML Visual", "HTML ビジュアル"}};
inline constexpr Message CurrentCabinet{59470, {"Current Cabinet : %1", "現在のキャビネット : %1"}};
inline constexpr Message LineEndCrLf{59477, {"CRLF"}};
inline constexpr Message LineEndCr{59478, {"CR"}};
inline constexpr Message LineEndLf{59479, {"LF"}};
// The English text has no place for the name of the code.
inline constexpr Message CurrentCode{59481, {" ", "現在の文書の文字コード=%1  "}};
inline constexpr Message CurrentLineEnd{59482, {"Current  Document's Enter=%1", "改行コード=%1"}};
// The access key is E in both languages; Japanese adds it in parentheses because its own text has
// no Latin letter to mark.
inline constexpr Message LineEndLabel{59483, {"&Enter:", "改行コード(&E):"}};

// Failing to read, failing to write and holding invalid contents are three separate messages, so
// the user can tell a file that is out of reach from one that is damaged.
inline constexpr Message FailedToReadDataFile{
    59419, {"Failed to read a data file.", "データファイルを読み込めませんでした。"}};
inline constexpr Message FailedToWriteDataFile{
    59420, {"Failed to write a data file", "データファイルに書き込めませんでした"}};
inline constexpr Message InvalidDataFile{59421,
                                         {"Invalid data file", "データファイルが正しくありません"}};

inline constexpr Message InvalidKeyFile{
    59428, {"Invalid key assignment file", "キー割り当てファイルが正しくありません"}};
inline constexpr Message FailedToWriteKeyFile{
    59430, {"Failed to write a key assignment file", "キー割り当てファイルに書き込めませんでした"}};
inline constexpr Message KeyAlreadyAssigned{
    59431, {"Failed to add. Already assigned", "すでに割り当てられているため、追加できません"}};
inline constexpr Message TooManyKeyAssignments{
    59432, {"Over a maximum count for key assignment", "キー割り当ての最大数を超えています"}};

// A label is followed by its patterns, which semicolons separate; a double bar closes the list.
// The patterns must stay the same in both languages.
inline constexpr Message ProgramFilter{
    59439,
    {"Program|*.exe;*.com;*.bat|All Files(*.*)|*.*||",
     "プログラム|*.exe;*.com;*.bat|すべてのファイル(*.*)|*.*||"}};

}  // namespace Str
