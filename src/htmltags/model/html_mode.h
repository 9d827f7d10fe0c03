// Section "HtmlMode" of the settings file: the options of the visual HTML editor.
#pragma once

#include "base/language.h"
#include "base/log_font.h"

// Flags are ints because most of them are written back as they were read. Colours are indices
// into `g_palette16`, from 1.
struct CHtmlMode {
    // From and to `g_profile`. A missing value, or one that is not accepted, gives its default.
    void LoadSettings();
    void SaveSettings();

    int TabWidthTenthMm() const { return tabWidthMm * 10; }
    TableFace DefaultFace() const { return TableFace{defaultFontNo}; }
    TableFace DialogFace() const { return TableFace{dlgFontNo}; }
    bool UsesInches() const { return measureType == 1; }

    int tabWidthMm = 15;
    int displayEnter = 1;
    int displayTab = 0;
    int enterColor = 2;
    int tabColor = 16;
    int freeCursor = 1;
    int defaultFontNo = static_cast<int>(g_englishMode ? TableFace::Arial : TableFace::Mincho);
    int defaultFontPoint = 11;
    int wordWrap = g_englishMode ? 1 : 0;
    int measureType = g_englishMode ? 1 : 0;
    int dlgFontNo = defaultFontNo;
    int leftMargin = 20;  // 0.1 mm
    int topMargin = 20;   // 0.1 mm
    int displayRulerBar = 0;
    int displayLineBar = 0;
    int displayCursorPosition = 0;
    int pageBorderColor = 4;
    int pageNumberColor = 13;
    int detailScale = 0;
    int hScrollUnit = 40;  // pixels
    int dlgFontPoint = 10;
    int charIntervalUnit = 5;    // 0.1 mm for each step of character spacing
    int lineIntervalUnit = 5;    // 0.1 mm for each step of line spacing
    int vertIntervalUnit = 5;    // 0.1 mm for each step of a superscript or subscript
    int underlineOffset = 1;     // pixels above the bottom of the character cell
    int doubleUnderlineGap = 2;  // pixels
    int transparent = 0;
};

inline CHtmlMode g_htmlMode;
