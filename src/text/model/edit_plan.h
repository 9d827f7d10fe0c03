// What an editing command is going to do. It is worked out whole from the unchanged text, so that a
// refusal finds nothing half done.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "res/strings.h"
#include "text/model/text_model.h"

struct EditPlan {
    // What the command works on. It holds every edit, and is selected afterwards.
    TextRange covered;
    std::vector<Edit> edits = {};  // ascending
    int growth = 0;
    std::optional<Message> refusal = {};

    // Gives up once no document could hold the result, which bounds the memory of a plan.
    void Add(TextRange range, std::string bytes) {
        if (refusal || (range.IsEmpty() && bytes.empty())) return;
        growth += edits.emplace_back(Edit{range, std::move(bytes)}).Growth();
        if (growth > kMaxTextLength) refusal = Str::OverMaxCharacters;
    }
    void Insert(Offset pos, std::string bytes) { Add({pos, pos}, std::move(bytes)); }

    TextRange CoveredAfterwards() const { return {covered.begin, covered.end + growth}; }
};

// Plans a command for a stream selection, which is not empty.
using SelectionCommand = EditPlan (*)(const RowIndex& rows, TextRange selection);
