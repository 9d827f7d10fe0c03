// The messages of printing.
#pragma once

#include "base/language.h"

namespace Str {

// Numbered English and Japanese texts for the ways a print job can fail: no room on the page, too
// large a document, or a job that does not start.
inline constexpr Message PaperTooSmall{
    59417, {"Too small paper size or too large margins", "用紙が小さすぎるか、余白が大きすぎます"}};
inline constexpr Message TooLargeToPrint{
    59418,
    {"Failed to print for too large document. Please print by the area selections.",
     "文書が大きすぎて印刷できません。範囲を選択して印刷してください。"}};
inline constexpr Message FailedToPrint{
    61702, {"Could not start print job.", "印刷を開始できませんでした。"}};

}  // namespace Str
