// Texts of the data file, the key assignments and the user tools.
#pragma once

#include "base/language.h"

namespace Str {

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

inline constexpr Message ProgramFilter{
    59439,
    {"Program|*.exe;*.com;*.bat|All Files(*.*)|*.*||",
     "プログラム|*.exe;*.com;*.bat|すべてのファイル(*.*)|*.*||"}};

}  // namespace Str
