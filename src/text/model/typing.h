// What typing, pasting and the Delete key do to the text at the caret.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/model/indent.h"
#include "text/model/text_model.h"

struct TypingOptions {
    bool freeCursor = false;
    bool autoIndent = false;
    bool overwrite = false;
    FillStyle fill = FillStyle::TabsAndBlanks;
};

// The padding up to a caret beyond the row end, the bytes, and the indent after a lone CR LF, as
// one edit: one undo step takes all of it back.
Edit PlanTyping(const RowIndex& rows, Cell caret, std::string_view bytes,
                const TypingOptions& options);

// The character at `pos`; for a `count` above 1, that many bytes and the rest of a split pair.
TextRange PlanDeletion(const RowIndex& rows, Offset pos, int count);

// How many blanks stand for a Tab typed in `column`. `stops` come before the regular ones.
int GetNextTabStop(const RowLayout& layout, int column, std::span<const int> stops);

// Cleans text from outside as the loader does, and drops a lead byte that lacks its trail byte.
std::string NormalizeInsertText(std::string bytes);

// Typed text in pieces of at most `limit` bytes that split no pair and no CR LF. Unless `limit` is
// too small for it, no piece is a lone CR LF, which would be typed as Enter, with its indent.
std::vector<std::string_view> SplitTypedText(std::string_view bytes, std::size_t limit);
