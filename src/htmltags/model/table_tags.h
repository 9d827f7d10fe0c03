// Tables: the values of the wizard and of the table dialogs, and their tags.
//
// Choices are indices into the lists of the dialogs, where 0 is "Normal". In a list of numbers
// index k stands for the number k - 1.
#pragma once

#include <array>
#include <string>

#include "base/color.h"
#include "htmltags/model/markup.h"

inline constexpr int kWizardSize = 8;

struct CellAlignment {
    int horizontal = 0;  // normal, left, center, right
    int vertical = 0;    // normal, top, middle, bottom
};

struct WizardCell {
    std::string text;
    CellAlignment alignment;
};

// Cells outside the chosen size keep their values, but are not written.
struct WizardValues {
    int rows = 1;
    int columns = 1;
    bool frame = true;
    std::string caption;
    std::array<std::array<WizardCell, kWizardSize>, kWizardSize> cells;

    WizardCell& At(int row, int column) {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    const WizardCell& At(int row, int column) const {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
};

struct TableBackground {
    int specified = 0;
    ColorRef color = kSilver;
};

struct TableAreaValues {
    int border = 0;
    int cellPadding = 0;
    int cellSpacing = 0;
    int width = 0;
    TableBackground background;
};

struct TableCellValues {
    CellAlignment alignment;
    int rowSpan = 0;
    int columnSpan = 0;
    int width = 0;
    TableBackground background;
    bool noWrap = false;
};

struct CTableTagBuilder {
    WizardValues wizard;
    TableAreaValues area;
    int captionPosition = 0;  // normal, top, bottom
    TableCellValues headerCell;
    TableCellValues dataCell;
    CellAlignment row;

    TagPair BuildWizardTable() const;
    TagPair BuildTableTags() const;
    TagPair BuildCaptionTags() const;
    TagPair BuildHeaderCellTags() const;
    TagPair BuildDataCellTags() const;
    TagPair BuildRowTags() const;
};

inline CTableTagBuilder g_tableTag;
