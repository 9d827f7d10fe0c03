// The print layout as the Page Layout dialog shows it and the recorder keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/range.h"
#include "text/model/print_layout.h"

inline constexpr Range kPrintMarginRange{0, 1000};  // mm
inline constexpr Range kPrintSpacingRange{0, 7};    // steps of 0.5 mm
// The data file keeps the number in 16 bits.
inline constexpr Range kInitialLineNumberRange{0, 65'535};

struct PageLayoutValues {
    struct Banner {
        int disabled = 0;
        int alignment = 0;
        std::string text;

        bool operator==(const Banner&) const = default;
    };

    static PageLayoutValues From(const CPrintLayout& layout);
    void StoreIn(CPrintLayout& layout) const;

    std::string Serialize() const;
    // Nothing for a block that is cut short or holds a value that the dialog would refuse.
    static std::optional<PageLayoutValues> LoadRecorded(std::string_view data);

    bool operator==(const PageLayoutValues&) const = default;

    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
    int initialPageNumber = 0;
    int initialLineNumber = 0;
    int printLineNumbers = 0;
    int columnSpacing = 0;
    int lineSpacing = 0;
    Banner header;
    Banner footer;
    LogFont font;
};
