// Searching an area of a document: from where, in which order, and when to wrap around.
#pragma once

#include <optional>
#include <vector>

#include "text/model/text_buffer.h"
#include "text/model/text_matcher.h"

// Whether a selection is large enough to be taken as the area to search.
bool CanBeSearchArea(const CTextBuffer& text, TextRange selection);

// The next hit in `area` beyond `from`, which is the selection or the empty range at the caret.
// The search wraps around once. A hit never splits a CR LF, and an empty one is never at the caret
// unless there is no other.
std::optional<TextRange> SearchText(const CTextBuffer& text, TextRange area,
                                    const TextMatcher& matcher, TextRange from,
                                    SearchDirection direction);

// The hits that Replace All replaces, ascending. They do not overlap, and an empty one does not
// touch the one before it.
std::vector<TextRange> FindAll(const CTextBuffer& text, TextRange area, const TextMatcher& matcher);
