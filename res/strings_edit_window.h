// The string table: texts of the edit window.
#pragma once

#include "base/language.h"

namespace Str {

inline constexpr Message OverMaxComments{
    59406,
    {"Over a maximum count allowed for  \"/*\"、\"*/\". So some of the comment areas may be "
     "displayed with a text color",
     "\"/*\"、\"*/\" "
     "の数が上限を超えています。コメントの一部がテキストの色で表示されることがあります"}};

}  // namespace Str
