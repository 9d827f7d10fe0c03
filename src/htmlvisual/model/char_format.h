// The attributes of characters as the values of the Character dialog, and back.
#pragma once

#include "htmltags/model/character_tags.h"
#include "htmlvisual/model/attributed_text.h"
#include "htmlvisual/model/font_table.h"

// A value on which the units do not agree is mixed. There is at least one unit.
CharacterValues DescribeFormat(const CHtwTextBuffer& units, const HtwFontTable& fonts,
                               ColorRef textColor);

// Writes every value that is not mixed into every unit. False when the font table had no room for
// some of them, which keep their fonts.
bool ApplyFormat(const CharacterValues& values, CHtwTextBuffer& units, HtwFontTable& fonts);
