// Centering, Preformat and the two lists. Their tags are plain text in the page, which the writer
// passes on to the file.
#pragma once

#include <string_view>

#include "base/command_ids.h"
#include "htmlvisual/model/editor.h"

struct BlockTag {
    Cmd command;
    std::string_view name;
    bool isList;
};

inline constexpr BlockTag g_blockTagTable[] = {
    {Cmd::HtmlCenter, "CENTER", false},
    {Cmd::HtmlPreformat, "PRE", false},
    {Cmd::HtmlUnorderedList, "UL", true},
    {Cmd::HtmlOrderedList, "OL", true},
};

// Puts the tags around the selection, or around the caret. A list also gets an item for each
// display line; with too many lines it is left without items, and refused.
HtwResult InsertBlockTag(HtwEditor& editor, const BlockTag& tag);
