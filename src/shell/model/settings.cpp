/*
 * Moves the program's options between the profile and their global variables, and keeps the main
 * window's placement there too. One table ties keys to variables and serves both reading and
 * writing. LoadSettings reads the table first and then derives the values that depend on other
 * options; SaveSettings turns the cabinet path and the tab stops back into text before it writes.
 * The placement bypasses the table and shares just the number list format with the tab stops.
 */
#include "shell/model/settings.h"

#include <algorithm>
#include <functional>

#include "base/file_format.h"
#include "base/language.h"
#include "base/paths.h"
#include "shell/model/profile.h"
#include "shell/model/program_paths.h"

namespace {

constexpr std::string_view kSection = "Settings";
constexpr std::string_view kPlacementKey = "WindowPos";
constexpr std::size_t kPlacementFields = 10;
// Bounds a stop counted from 0, whereas the stored text counts from 1: a stored 1 becomes 0 and is
// refused, and a stored 2 becomes 1, the lowest stop allowed.
constexpr Range kTabStopRange{1, 249};

// The stored forms of `g_cabinetPath` and `g_tabStops`.
std::string cabinetName;
std::string tabPosition;

// In the order in which a new file receives them.
const Setting kSettings[] = {
    {"CabinetName", cabinetName},
    {"CabinetSave", g_cabinetSave},
    {"ColorAreaComment", g_colorAreaComment},
    {"DisplayRulerBar", g_displayRulerBar},
    {"DisplayLineBar", g_displayLineBar},
    {"RulerCursorColorref", g_rulerCursorColorref},
    {"RulerBackColorref", g_rulerBackColorref},
    {"LineCursorColorref", g_lineCursorColorref},
    {"LineBackColorref", g_lineBackColorref},
    {"InitialCabinet", g_initialCabinet},
    {"InitialCabinetMode", g_initialCabinetMode},
    {"EnableTabPosition", g_enableTabPosition},
    {"TabPosition", tabPosition},
    {"ColumnOutString", g_columnOutString, g_englishMode ? Written::No : Written::Yes},
    {"InsertionString", g_insertionString},
    {"InsertionPosition", g_insertionPosition, Range{0, 2}},
    {"DeleteSelectionAtInput", g_deleteSelectionAtInput},
    {"FrequentlyUsedDirectory1", g_frequentDirs[0]},
    {"FrequentlyUsedDirectory2", g_frequentDirs[1]},
    {"FrequentlyUsedDirectory3", g_frequentDirs[2]},
    {"FrequentlyUsedDirectory4", g_frequentDirs[3]},
    {"AutoScrollInt", g_autoScrollInterval, kAutoScrollIntervalRange},
    {"AutoScrollCount", g_autoScrollCount, kAutoScrollCountRange},
    {"AutoScrollBreak", g_autoScrollBreak},
    {"BeepSoundType", g_beepSoundType, kAnyValue, Written::No},
    {"RulerFontFlag", g_rulerFontFlag, kAnyValue, Written::No},
    {"ValiableInsertion", g_valiableInsertion, kAnyValue, Written::No},
    {"InvokeWithoutUntitled", g_invokeWithoutUntitled},
    {"ScrollLineCount", g_scrollLineCount, kScrollLineCountRange},
    {"RecordExtractOperation", g_recordExtractOperation},
    {"LeftMarginLM", g_leftMarginLM, kWindowMarginRange},
    {"TopMarginLM", g_topMarginLM, kWindowMarginRange},
    {"DisplayToolBar", g_displayToolBar},
    {"DisplayStatusBar", g_displayStatusBar},
    {"CountOfColorAreaComment", g_countOfColorAreaComment, Range{700, 10000}, Written::No},
    {"GlobalFindCodeDecision", g_globalFindCodeDecision, Range{0, 3}},
    {"DrawUnderLine", g_drawUnderLine},
    {"ScrollStartBase", g_scrollStartBase, Range{0, 10}},
    {"EnableCharSetCheck", g_enableCharSetCheck, kAnyValue, Written::No},
    {"LongTitle", g_longTitle},
    {"ColorLowerHtmlTag", g_colorLowerHtmlTag},
    {"TagToolBarLeft", g_tagToolBarLeft},
    {"TagToolBarParallel", g_tagToolBarParallel},
    {"SaveTagToolBarLayout", g_saveTagToolBarLayout},
    {"TagToolBarSequence", g_tagToolBarSequence},
    {"SetCompositionFont", g_setCompositionFont},
    {"FigureRuler", g_figureRuler},
    {"DisplayTabBar", g_displayTabBar},
    {"ButtonStyleTabBar", g_buttonStyleTabBar},
    {"TabBarPosition", g_tabBarPosition},
    {"TabBarHeightAdjust", g_tabBarHeightAdjust, Range{1, 10}},
    {"RecentFileListCount", g_recentFileListCount, kRecentFileListCountRange},
    {"JoinLinesTightly", g_joinLinesTightly},
    {"MoveFromLineTop", g_moveFromLineTop},
    {"PadSpaceForMoving", g_padSpaceForMoving},
    {"InvertBracketArea", g_invertBracketArea},
    {"UseDefaultExtension", g_useDefaultExtension},
    {"CrlfEqualSjis", g_crlfEqualSjis},
    {"MultiText", g_multiText},
    {"EnableSelFindByBox", g_enableSelFindByBox},
    {"WholeWord", g_wholeWord},
    {"SubDirBufSizeKB", g_subDirBufSizeKB, Range{10, 500}},
    {"PickUpAllFiles", g_pickUpAllFiles},
    {"FindBoxFontNo", g_findBoxFontNo, Range{0, 3}},
    {"EnableTabBarImage", g_enableTabBarImage},
    {"TabBarImageNo", g_tabBarImageNo, Range{0, 2}},
    {"DisplayCodeEnter", g_displayCodeEnter},
    {"CloseUntitledWithoutPrompt", g_closeUntitledWithoutPrompt},
    {"FullPathFileList", g_fullPathFileList},
    {"PathItemLength", g_pathItemLength, Range{10, 256}},
    {"PreviewPages", g_previewPages, Range{1, 2}, Written::No},
};

// A comma may follow the last number. Nothing when an entry does not start with a number.
std::optional<std::vector<int>> ParseNumberList(std::string_view text) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::string_view entry = text.substr(0, text.find(','));
        const std::optional<int> number = LeadingNumber(entry);
        // An empty entry has no number either, so "8,,12" fails as a whole. An empty text never
        // gets here and gives an empty list.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        // Takes the comma along with the entry. The last entry may have none: for "12" the sum is
        // 3 but 2 characters are left, and removing more than there are is undefined.
        text.remove_prefix(std::min(entry.size() + 1, text.size()));
    }
    return numbers;
}

std::string FormatNumberList(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

}  // namespace

bool LoadSettings() {
    ReadSettings(kSection, kSettings);

    const bool named = !cabinetName.empty() && cabinetName.size() < kMaxPath;
    // With g_initialCabinet on, the stored name is passed over; unless the path changes before,
    // the next SaveSettings then stores the default path in its place.
    g_cabinetPath = named && !g_initialCabinet ? cabinetName : g_defaultCabinetPath;
    PackFrequentDirs();
    if (g_englishMode) g_globalFindCodeDecision = static_cast<int>(TextCode::ShiftJis);
    // 0 lies below the range of 1 to 10 that the table gives this key, so it is assigned after the
    // reading.
    if (!g_buttonStyleTabBar) g_tabBarHeightAdjust = 0;

    const std::optional<std::vector<int>> stops = ParseTabPositions(tabPosition);
    // An invalid text leaves an empty list. SaveSettings would write that as an empty text, which
    // ParseTabPositions takes as the default stops.
    g_tabStops = stops.value_or(std::vector<int>());
    return stops.has_value();
}

void SaveSettings() {
    // The table refers to these two strings, not to the variables, so they must be current before
    // WriteSettings runs.
    cabinetName = g_cabinetPath;
    tabPosition = FormatTabPositions(g_tabStops);
    WriteSettings(kSection, kSettings);
}

std::optional<WindowPlacement> LoadWindowPlacement() {
    // A missing key is read as an empty text, whose empty list then fails the count below.
    const auto fields = ParseNumberList(g_profile.GetString(kSection, kPlacementKey).value_or(""));
    if (!fields || fields->size() < kPlacementFields) return std::nullopt;
    const std::vector<int>& f = *fields;
    // The positions follow the order in SaveWindowPlacement. The flags are stored as a signed
    // number, and the cast gives back the same bits.
    return WindowPlacement{static_cast<unsigned>(f[0]),
                           ShowCommand{f[1]},
                           f[2],
                           f[3],
                           f[4],
                           f[5],
                           f[6],
                           f[7],
                           f[8],
                           f[9]};
}

void SaveWindowPlacement(const WindowPlacement& p) {
    g_profile.SetString(kSection, kPlacementKey,
                        FormatNumberList({static_cast<int>(p.flags), static_cast<int>(p.show),
                                          p.minimizedX, p.minimizedY, p.maximizedX, p.maximizedY,
                                          p.left, p.top, p.right, p.bottom}));
}

void PackFrequentDirs() {
    // The partition is stable, so the folders in use keep their order: with "a" second and "b"
    // fourth, "a" ends up first and "b" second.
    std::ranges::stable_partition(g_frequentDirs, std::not_fn(&std::string::empty));
}

bool AreValidTabStops(std::span<const int> stops) {
    // Expects stops counted from 0. The search looks for neighbours that do not rise, so 7, 11
    // passes while 7, 7 and 11, 7 fail. An empty list is valid.
    return stops.size() <= kMaxTabStops &&
           std::ranges::all_of(stops, [](int stop) { return kTabStopRange.Contains(stop); }) &&
           std::ranges::adjacent_find(stops, std::greater_equal()) == stops.end();
}

std::optional<std::vector<int>> ParseTabPositions(std::string_view text) {
    if (text.empty()) return g_defaultTabStops;
    std::optional<std::vector<int>> stops = ParseNumberList(text);
    if (!stops) return std::nullopt;
    // Turns the count from 1 into one from 0: "8,12,20" gives 7, 11, 19. Raising negative numbers
    // to 0 first keeps the subtraction from overflowing at the lowest int; they end as -1, which
    // the range refuses.
    for (int& stop : *stops) stop = std::max(stop, 0) - 1;
    return AreValidTabStops(*stops) ? stops : std::nullopt;
}

// Undoes the shift of ParseTabPositions: 7, 11, 19 give "8,12,20", and no stops give an empty
// text.
std::string FormatTabPositions(std::span<const int> stops) {
    std::vector<int> columns;
    for (const int stop : stops) columns.push_back(stop + 1);
    return FormatNumberList(columns);
}
