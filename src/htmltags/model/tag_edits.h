// Where tags go into a text, and which bytes Clear takes out of it. Each function lists edits that
// are made one after the other, as one undo step each; every offset allows for the edits before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "htmltags/model/markup.h"
#include "text/model/text_model.h"

// The pair of the last tag command, which Repeat inserts again in any document.
inline std::string g_lastOpenTag;
inline std::string g_lastCloseTag;

struct TagInsertion {
    Offset pos = 0;
    std::string bytes;
};

// The opening text in front of the selection, and the closing text behind it.
std::vector<TagInsertion> PlanTagPair(const TextModel& model, TextRange selection,
                                      const TagPair& tags);

// The tags at the starts of a list's lines. With a second tag the two alternate.
struct ItemTags {
    std::string_view first;
    std::string_view second = {};
};

// The stretch whose lines become items once `tags` stand around `selection`. It is asked for before
// they go in.
TextRange ItemStretch(const TextModel& model, TextRange selection, const TagPair& tags);

// An item at the start of the stretch, and at the start of each further text line in it. Nothing
// when it has too many display rows.
std::optional<std::vector<TagInsertion>> PlanItemTags(const TextModel& model, TextRange stretch,
                                                      ItemTags items);

// Whether, once all are made, the last of the insertions would lie beyond the last row, where no
// one could see it.
bool WouldHide(const TextModel& model, const std::vector<TagInsertion>& insertions);

// The bytes of `range` give way to `kept`.
struct TagRemoval {
    TextRange range;
    std::string kept;
};

// Everything from a "<" to the next ">" in the selection. Nothing when that is too large.
std::optional<std::vector<TagRemoval>> PlanTagRemoval(const TextModel& model, TextRange selection);
