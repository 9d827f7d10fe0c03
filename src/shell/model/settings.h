// The options that hold for all cabinets: section "Settings" of the settings file, one variable for
// each key, defined with its default. Flags are ints, of which any value but 0 is on.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/color.h"
#include "base/range.h"
#include "base/window_placement.h"

// Start-up and cabinets.
inline std::string g_cabinetPath;     // "CabinetName", or the default cabinet
inline int g_initialCabinet = 0;      // start with the default cabinet
inline int g_initialCabinetMode = 0;  // start without the cabinet's documents
inline int g_cabinetSave = 1;         // changes reach the cabinet file at once
inline int g_invokeWithoutUntitled = 0;

// Files.
inline std::array<std::string, 4> g_frequentDirs;  // the empty ones last
inline constexpr Range kRecentFileListCountRange{1, 16};
inline int g_recentFileListCount = 4;
inline int g_longTitle = 0;  // a document's title is its full path
inline int g_useDefaultExtension = 1;
inline int g_crlfEqualSjis = 0;  // a file without JIS escape sequences is Shift JIS
inline int g_closeUntitledWithoutPrompt = 0;
inline int g_fullPathFileList = 1;
inline int g_pathItemLength = 65;  // the file list's column, in characters
inline int g_previewPages = 1;     // side by side in the print preview

// Bars.
inline int g_displayToolBar = 1;
inline int g_displayStatusBar = 1;
inline int g_displayCodeEnter = 0;  // the status panes for the code and the line end
inline int g_findBoxFontNo = 3;
inline int g_displayTabBar = 1;
inline int g_buttonStyleTabBar = 0;
inline int g_tabBarPosition = 0;      // 0 at the bottom, else at the top
inline int g_tabBarHeightAdjust = 2;  // pixels; read as 0 without the button style
inline int g_enableTabBarImage = 1;
inline int g_tabBarImageNo = 0;
inline int g_saveTagToolBarLayout = 1;
inline int g_tagToolBarLeft = 1;
inline int g_tagToolBarParallel = 1;
inline int g_tagToolBarSequence = 1;

// Rulers.
inline int g_displayRulerBar = 1;
inline int g_displayLineBar = 1;
inline int g_figureRuler = 0;    // the line ruler shows numbers instead of ticks
inline int g_rulerFontFlag = 0;  // the column numbers are not shifted
inline ColorRef g_rulerCursorColorref = kGreen;
inline ColorRef g_rulerBackColorref = kSilver;
inline ColorRef g_lineCursorColorref = kGreen;
inline ColorRef g_lineBackColorref = kSilver;

// The text window's look.
inline constexpr Range kWindowMarginRange{0, 500};
inline int g_leftMarginLM = 15;  // 0.1 mm
inline int g_topMarginLM = 15;   // 0.1 mm
inline int g_drawUnderLine = 0;
inline int g_colorAreaComment = 0;
inline int g_countOfColorAreaComment = 700;
inline int g_colorLowerHtmlTag = 1;
inline int g_setCompositionFont = 0;
// The characters that may hang past the wrap column, in code page 932.
inline std::string g_columnOutString =
    "\x81\x41\x81\x42\x81\x43\x81\x44\x81\x6A\x81\x6E\x81\x70\x81\x76\x81\x78"
    "),.]}\xA1\xA3\xA4\xA5\xDE\xDF";

// Scrolling.
inline constexpr Range kScrollLineCountRange{1, 10};
inline constexpr Range kAutoScrollIntervalRange{1, 600};
inline constexpr Range kAutoScrollCountRange{1, 60};
inline int g_scrollLineCount = 1;
inline int g_scrollStartBase = 0;      // rows kept between the caret and the window's edge
inline int g_autoScrollInterval = 30;  // "AutoScrollInt", in tenths of a second
inline int g_autoScrollCount = 5;
inline int g_autoScrollBreak = 0;  // stop at a bookmark

// Editing.
inline int g_deleteSelectionAtInput = 1;
inline int g_enableTabPosition = 0;
inline const std::vector<int> g_defaultTabStops = {7, 11, 19, 27, 35, 43, 51, 59, 67, 71};
inline std::vector<int> g_tabStops = g_defaultTabStops;  // "TabPosition"; columns from 0
inline std::string g_insertionString;
inline int g_insertionPosition = 0;  // 0 at the caret, 1 the line's top, 2 its end
inline int g_valiableInsertion = 1;  // Insert String expands its codes anew for each row
inline int g_joinLinesTightly = 0;
inline int g_moveFromLineTop = 1;
inline int g_padSpaceForMoving = 0;
inline int g_invertBracketArea = 0;
inline int g_beepSoundType = 48;

// Searching.
inline int g_multiText = 0;
inline int g_wholeWord = 0;
inline int g_enableSelFindByBox = 0;
inline int g_globalFindCodeDecision = 1;  // a `TextCode`
inline int g_subDirBufSizeKB = 60;
inline int g_pickUpAllFiles = 1;
inline int g_recordExtractOperation = 0;

// Modes that last until the program ends, shared by all windows.
inline bool g_overwriteMode = false;
inline bool g_thickCaret = false;

// Takes every key from `g_profile`; the program's paths must be set. False when "TabPosition" is
// invalid, which leaves no tab stops and calls for a beep.
bool LoadSettings();
// Enters the keys in `g_profile`.
void SaveSettings();

// The placement of the main window, in `g_profile`.
std::optional<WindowPlacement> LoadWindowPlacement();
void SaveWindowPlacement(const WindowPlacement& placement);

// Moves the empty ones of `g_frequentDirs` to the end.
void PackFrequentDirs();

inline constexpr std::size_t kMaxTabStops = 20;

bool AreValidTabStops(std::span<const int> stops);
// Stops are written as "8,12,20", counting from 1. An empty text gives the default stops.
std::optional<std::vector<int>> ParseTabPositions(std::string_view text);
std::string FormatTabPositions(std::span<const int> stops);
