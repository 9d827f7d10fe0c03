// The page settings with which all text documents are printed.
#pragma once

#include <optional>
#include <string>

#include "base/log_font.h"
#include "shell/model/data_block.h"
#include "text/model/page_banner.h"

// What a printer offers, in its own units, and the size of the print font on it.
struct PrinterMetrics {
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    int width = 0;  // of the printable area
    int height = 0;
    int charWidth = 0;
    int textHeight = 0;
};

// The character cells of a page. Lengths are the printer's units from the printable area's corner.
struct PageGrid {
    int left = 0;
    int top = 0;
    int right = 0;
    int charPitch = 0;
    int linePitch = 0;
    int numberCells = 0;  // in front of the text; 0 without line numbers
    int charsPerLine = 0;
    int linesPerPage = 0;

    bool operator==(const PageGrid&) const = default;
};

// The fields hold whatever the data file held; `CalcLayout` refuses what cannot be printed.
class CPrintLayout : public DataBlock {
public:
    CPrintLayout();

    // The block runs from the font through the two spacings.
    void Save(ByteWriter& writer) const override;
    void Validate(ByteReader& reader, IntWidth width) const override;
    void Load(ByteReader& reader, IntWidth width) override;

    // Nothing when the margins and spacings leave no room for a line of two cells.
    std::optional<PageGrid> CalcLayout(const PrinterMetrics& printer, int maxCharsPerLine) const;

    LogFont font;
    int leftMargin = 50;  // all four in 0.1 mm
    int topMargin = 100;
    int rightMargin = 50;
    int bottomMargin = 100;
    int printLineNumbers = 1;
    int initialLineNumber = 1;  // the data file keeps at most 65,535
    int initialPageNumber = 1;
    PageBanner header{1, BannerAlignment::Left, "FileName = &f  &d &t"};
    PageBanner footer{1, BannerAlignment::Center, "- &p -"};
    int lineSpacing = 0;    // 0.1 mm
    int columnSpacing = 0;  // 0.1 mm
};

extern CPrintLayout g_printLayout;
