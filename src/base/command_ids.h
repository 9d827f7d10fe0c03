// The id of every command. Key files, toolbar layouts and help contexts store these numbers, so
// they never change. Texts, prompts and icons are in res/commands.cpp.
#pragma once

#include <optional>

enum class Cmd : int {
    None = 0,

    // Toolbar
    FindBox = 194,
    FindBoxFindNext = 195,

    // File
    FileNew = 57600,
    FileOpen = 57601,
    FileClose = 57602,
    FileSave = 57603,
    FileSaveAs = 57604,
    PrintSetup = 57606,
    Print = 57607,
    PrintPreview = 57609,
    RecentFile1 = 57616,
    Exit = 57665,
    PageLayout = 32791,
    FrequentDir1 = 32877,
    CloseAll = 32961,
    SaveAll = 32962,

    // Edit
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    Undo = 57643,
    Redo = 57644,
    MoveRight = 32798,
    MoveCenter = 32799,
    MoveLeft = 32959,
    TabToSpace = 32801,
    SpaceToTab = 32802,
    SelectAll = 32803,
    AddCut = 32804,
    AddCopy = 32805,
    InvertCase = 32816,
    UpperCase = 32817,
    LowerCase = 32818,
    Capitalize = 32819,
    ToFullWidth = 32820,
    ToHalfWidth = 32821,
    ToKatakana = 32822,
    SplitLines = 32823,
    JoinLines = 32824,
    ToHiragana = 32825,
    InsertDate = 32826,
    InsertTime = 32827,
    InsertString = 32828,
    Indent = 32875,
    Unindent = 32876,
    DosToAnsi = 32923,
    AnsiToDos = 32924,
    ReadOnly = 32789,
    PopupMenu = 32920,
    ExtractLines = 32883,
    FreeConversion = 32888,

    // Search
    Find = 57636,
    Replace = 57641,
    FindInFiles = 32784,
    FindWhat = 32790,
    FindNext = 32850,
    FindPrevious = 32792,
    CurrentTag = 32785,
    NextTag = 32786,
    PreviousTag = 32787,
    TagWindow = 32815,

    // View
    ToggleBookmark = 32768,
    NextBookmark = 32769,
    PreviousBookmark = 32770,
    ClearAllBookmarks = 32771,
    ToggleTextMark = 32772,
    NextTextMark = 32773,
    PreviousTextMark = 32774,
    ClearAllTextMarks = 32775,
    Jump = 32788,
    ColumnRuler = 32806,
    LineRuler = 32807,
    MatchBracket = 32960,
    FileList = 32963,

    // Tools and operations
    RecordOperations = 32808,
    PlayOperations = 32809,
    SaveOperations = 32810,
    LoadOperations = 32811,
    Explorer = 32833,
    Run = 32834,
    UserTool1 = 32851,

    // Settings
    ChangeCabinet = 32776,
    NewCabinet = 32777,
    CabinetForm = 32778,
    CabinetColors = 32779,
    Fonts = 32780,
    CabinetKeywords = 32783,
    KeyAssignments = 32812,
    CommonOptions = 32813,
    Cabinet = 32814,
    Customize = 32873,
    CommonSettings = 32881,

    // Window
    NewWindow = 57648,
    ArrangeIcons = 57649,
    Cascade = 57650,
    Tile = 57651,
    SplitWindow = 57653,
    NextPane = 57680,
    PreviousPane = 57681,
    ToggleWindowMark = 32793,
    NextWindowMark = 32794,
    PreviousWindowMark = 32795,
    ClearAllWindowMarks = 32796,

    // Help
    About = 57664,
    HelpIndex = 57666,
    UsingHelp = 57668,
    ContextHelp = 57669,
    Help = 57670,
    DefaultHelp = 57671,

    // HTML
    VisualPage = 32910,
    HtmlCharacter = 32911,
    HtmlLink = 32912,
    HtmlCenter = 32913,
    HtmlPreformat = 32914,
    HtmlUnorderedList = 32915,
    HtmlOrderedList = 32916,
    VisualCommonSetting = 32919,
    HtmlPage = 32926,
    HtmlImage = 32927,
    HtmlTableWizard = 32928,
    HtmlTableArea = 32929,
    HtmlTableCaption = 32930,
    HtmlTableHeader = 32931,
    HtmlTableData = 32932,
    HtmlTableRow = 32933,
    HtmlAnchor = 32934,
    HtmlBlink = 32935,
    HtmlNoBreak = 32936,
    HtmlParagraph = 32937,
    HtmlDefinitionList = 32938,
    HtmlClearBreak = 32939,
    HtmlLineBreak = 32940,
    HtmlHorizontalLine = 32941,
    HtmlFormArea = 32942,
    HtmlFormText = 32943,
    HtmlRadioButton = 32944,
    HtmlCheckbox = 32945,
    HtmlSubmitButton = 32946,
    HtmlResetButton = 32947,
    HtmlSelectionBox = 32948,
    HtmlTextArea = 32949,
    HtmlHeadline = 32950,
    HtmlClearTags = 32951,
    HtmlFrameArea = 32954,
    HtmlFrame = 32955,
    HtmlNoFrame = 32956,
    HtmlFrameTarget = 32957,
    HtmlRepeat = 32958,
};

// Consecutive ids that one handler serves by index.
struct CommandRange {
    Cmd first;
    int count;

    constexpr Cmd operator[](int index) const { return Cmd{static_cast<int>(first) + index}; }
    constexpr std::optional<int> IndexOf(Cmd id) const {
        const long index = static_cast<long>(id) - static_cast<long>(first);
        if (index < 0 || index >= count) return std::nullopt;
        return static_cast<int>(index);
    }
};

inline constexpr CommandRange kRecentFileCommands{Cmd::RecentFile1, 16};
inline constexpr CommandRange kFrequentDirCommands{Cmd::FrequentDir1, 4};
inline constexpr CommandRange kUserToolCommands{Cmd::UserTool1, 20};

// A dialog or page is documented under 0x10000 plus the id of its command or its own help id.
constexpr int HelpContext(int helpId) {
    return 0x10000 + helpId;
}
constexpr int HelpContext(Cmd id) {
    return HelpContext(static_cast<int>(id));
}
