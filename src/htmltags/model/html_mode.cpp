/*
 * Loads and saves the options of the visual HTML editor through one table that ties each key to a
 * member and, where needed, to its accepted range. Loading and saving build the same table, so a
 * new option needs one row here and a member with a default.
 */
#include "htmltags/model/html_mode.h"

#include <string_view>
#include <vector>

#include "shell/model/profile.h"

namespace {

constexpr std::string_view kSection = "HtmlMode";

// The rows refer to the members of `mode`, through which reading fills them, so the table must not
// outlive it.
std::vector<Setting> SettingsOf(CHtmlMode& mode) {
    constexpr Range kPaletteIndex{1, 16};
    // The last accepted font number depends on the language of the program, so a number stored by
    // one program may be refused by the other.
    const Range faces{
        0, static_cast<int>(g_englishMode ? TableFace::Arial : TableFace::StandardGothic)};
    // Ranges are in the unit of the member: the margins count tenths of a millimetre, so 200 is 20
    // mm. Rows marked `Written::No` are read from the file but not meant to be saved.
    return {
        {"TabWidth", mode.tabWidthMm, {1, 299}},
        {"DisplayEnter", mode.displayEnter},
        {"DisplayTab", mode.displayTab},
        {"EnterColor", mode.enterColor, kPaletteIndex},
        {"TabColor", mode.tabColor, kPaletteIndex},
        {"FreeCursor", mode.freeCursor},
        {"DefaultFontNo", mode.defaultFontNo, faces},
        {"DefaultFontPoint", mode.defaultFontPoint, {5, 50}},
        {"WordWrap", mode.wordWrap},
        {"MeasureType", mode.measureType, {0, 1}},
        {"DlgFontNo", mode.dlgFontNo, faces},
        {"RVLeftMarginLM", mode.leftMargin, {0, 200}},
        {"RVTopMarginLM", mode.topMargin, {0, 200}},
        {"HtwDisplayRulerBar", mode.displayRulerBar, kAnyValue, Written::No},
        {"HtwDisplayLineBar", mode.displayLineBar, kAnyValue, Written::No},
        {"DisplayCursorPosition", mode.displayCursorPosition},
        {"PageBorderColor", mode.pageBorderColor, kPaletteIndex},
        {"PageNumberColor", mode.pageNumberColor, kPaletteIndex},
        {"DetailScale", mode.detailScale},
        {"HScrollUnit", mode.hScrollUnit, {1, 127}, Written::No},
        {"DlgFontPoint", mode.dlgFontPoint, {4, 29}, Written::No},
        {"CharIntervalUnit", mode.charIntervalUnit, {1, 50}, Written::No},
        {"LineIntervalUnit", mode.lineIntervalUnit, {1, 50}, Written::No},
        {"LVertIntervalUnit", mode.vertIntervalUnit, {1, 50}, Written::No},
        {"ULinePointYPix", mode.underlineOffset, {1, 10}, Written::No},
        {"ULine2ndIntervalPix", mode.doubleUnderlineGap, {1, 10}, Written::No},
        {"Transparent", mode.transparent},
    };
}

}  // namespace

// Starts from fresh defaults, so nothing of an earlier load remains. Some defaults depend on
// `g_englishMode`, which therefore has to be set before this call.
void CHtmlMode::LoadSettings() {
    *this = {};
    ReadSettings(kSection, SettingsOf(*this));
    // Any number but 0 becomes 1 for these three, so a stored 5 is later saved as 1. The other
    // flags are not changed here.
    for (int* flag : {&displayEnter, &displayTab, &freeCursor}) *flag = *flag != 0 ? 1 : 0;
}

void CHtmlMode::SaveSettings() {
    WriteSettings(kSection, SettingsOf(*this));
}
