// The colours of keywords, tags, comments and text marks.
#pragma once

#include <vector>

#include "shell/model/cabinet_settings.h"
#include "text/model/text_model.h"

// Which of the built-in tag words are coloured.
enum class TagColouring { None, UpperCase, BothCases };

// One colour for each byte of `range`, whatever its ends cut through. 0 is the text colour; one
// with `kColorSetBit` is a background under the text colour.
std::vector<ColorRef> ColourRange(const TextModel& model, TextRange range,
                                  const CabinetSettings& cabinet, TagColouring tags);
