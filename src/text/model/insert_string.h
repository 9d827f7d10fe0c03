// What the command String inserts, and where.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/model/edit_plan.h"
#include "text/model/expand_variables.h"

// The numbers are stored in the settings file and in operation files.
enum class InsertionPosition : int { Cursor = 0, LineTop = 1, LineEnd = 2 };

inline constexpr int kMaxInsertionLength = 80;

struct StringInsertion {
    InsertionPosition position = InsertionPosition::Cursor;
    std::string text;  // a template for `ExpandVariables`

    std::string Serialize() const;
    // Nothing for a block that the dialog could not have made.
    static std::optional<StringInsertion> Parse(std::string_view block);

    bool operator==(const StringInsertion&) const = default;
};

// Inserts at the start of each selected row, or before each of their line ends. The line and column
// of `values` hold for all rows unless "ValiableInsertion" is on.
EditPlan InsertOnRows(const RowIndex& rows, TextRange selection, const StringInsertion& insertion,
                      const TemplateValues& values);
