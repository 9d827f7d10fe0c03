// Section "HtmlMode" of the settings file: the options of the visual HTML editor.
#pragma once

#include "base/language.h"
#include "base/log_font.h"

class Profile;

// Flags are ints because most of them are written back as they were read. Colours are indices
// into `g_palette16`, from 1.
struct CHtmlMode {
    // The defaults of the program's language.
    CHtmlMode();

    // A missing value, or one that is not accepted, gives its default.
    void LoadSettings(const Profile& profile);
    void SaveSettings(Profile& profile) const;

    int TabWidthTenthMm() const { return tabWidthMm * 10; }
    TableFace DefaultFace() const { return TableFace{defaultFontNo}; }
    TableFace DialogFace() const { return TableFace{dlgFontNo}; }
    bool UsesInches() const { return measureType == 1; }

    int tabWidthMm;
    int displayEnter;
    int displayTab;
    int enterColor;
    int tabColor;
    int freeCursor;
    int defaultFontNo;
    int defaultFontPoint;
    int wordWrap;
    int measureType;
    int dlgFontNo;
    int leftMargin;  // 0.1 mm
    int topMargin;   // 0.1 mm
    int displayRulerBar;
    int displayLineBar;
    int displayCursorPosition;
    int pageBorderColor;
    int pageNumberColor;
    int detailScale;
    int hScrollUnit;  // pixels
    int dlgFontPoint;
    int charIntervalUnit;    // 0.1 mm for each step of character spacing
    int lineIntervalUnit;    // 0.1 mm for each step of line spacing
    int vertIntervalUnit;    // 0.1 mm for each step of a superscript or subscript
    int underlineOffset;     // pixels above the bottom of the character cell
    int doubleUnderlineGap;  // pixels
    int transparent;
};

extern CHtmlMode g_htmlMode;
