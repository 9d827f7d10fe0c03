/*
 * Lays out the menu bars and popups as trees of items. Popup makes one item from a title and a
 * braced list of commands and nested popups, and the functions after it each describe one popup.
 * The public functions build their tree on the first call, keep it in a static and return a
 * reference to it, so callers share one unchanging tree.
 */
#include "res/menus.h"

#include <initializer_list>
#include <utility>

namespace {

using enum Cmd;

// An item with this id and no items of its own is what IsSeparator recognises.
constexpr Cmd kSeparator = None;

// The titles that more than one popup uses; the others stand where their popup is made. In these
// six the mnemonic after "&" is the same letter in both languages.
constexpr Phrase kFile{"&File", "ファイル(&F)"};
constexpr Phrase kEdit{"&Edit", "編集(&E)"};
constexpr Phrase kView{"&View", "表示(&V)"};
constexpr Phrase kTag{"T&ag", "タグ(&A)"};
constexpr Phrase kOption{"&Option", "オプション(&O)"};
constexpr Phrase kWindow{"&Window", "ウィンドウ(&W)"};

// Lets one list hold commands and popups side by side.
struct Entry {
    // Both constructors are implicit, so that a braced list can name a command or call Popup
    // without a cast.
    Entry(Cmd id) : item{id} {}
    Entry(MenuItem popup) : item(std::move(popup)) {}

    MenuItem item;
};

// The list must not be empty: a popup without items would have no command either, and so count as
// a separator. Elements of an initializer list are const, so each entry is copied, a nested popup
// with everything below it.
MenuItem Popup(Phrase title, std::initializer_list<Entry> entries) {
    MenuItem popup{.title = title};
    for (const Entry& entry : entries) popup.items.push_back(entry.item);
    return popup;
}

// clang-format off
MenuItem TextFileMenu() {
    return Popup(kFile, {
        FileNew, FileOpen, FileClose, CloseAll, kSeparator,
        FileSave, FileSaveAs, SaveAll, kSeparator,
        Print, PrintPreview, PageLayout, PrintSetup, kSeparator,
        RecentFile1, kSeparator,
        FrequentDir1, kSeparator,
        Exit});
}

MenuItem TextEditMenu() {
    return Popup(kEdit, {
        Undo, Redo, kSeparator,
        Cut, Copy, AddCut, AddCopy, Paste, kSeparator,
        Find, Replace, FindInFiles, kSeparator,
        Popup({"Inser&t", "挿入(&S)"}, {InsertDate, InsertTime, InsertString}),
        Popup({"&Move", "移動(&M)"}, {MoveRight, MoveLeft, MoveCenter}),
        Popup({"Co&nvert", "変換(&N)"}, {
            SplitLines, JoinLines, kSeparator,
            TabToSpace, SpaceToTab, kSeparator,
            InvertCase, UpperCase, LowerCase, Capitalize, kSeparator,
            AnsiToDos, DosToAnsi}),
        ExtractLines, FreeConversion, kSeparator,
        SelectAll, ReadOnly});
}

// The tag commands here are not the HTML ones, which have a popup of their own in HtmlTagMenu; the
// user guide explains these together with FindInFiles.
MenuItem TextViewMenu() {
    return Popup(kView, {
        Jump, kSeparator,
        ToggleBookmark, NextBookmark, PreviousBookmark, ClearAllBookmarks, kSeparator,
        ToggleTextMark, NextTextMark, PreviousTextMark, ClearAllTextMarks, kSeparator,
        CurrentTag, NextTag, PreviousTag, TagWindow, kSeparator,
        MatchBracket, FileList, kSeparator,
        ColumnRuler, LineRuler});
}

MenuItem TextWindowMenu() {
    return Popup(kWindow, {
        NewWindow, SplitWindow, Cascade, Tile, ArrangeIcons, kSeparator,
        ToggleWindowMark, NextWindowMark, PreviousWindowMark, ClearAllWindowMarks});
}

// The nested popups have different mnemonics within each language, for example F for Form and R
// for Frame. A new one needs a letter that is still free in both.
MenuItem HtmlTagMenu() {
    return Popup(kTag, {
        HtmlPage, kSeparator,
        HtmlImage,
        Popup({"&Character", "文字(&C)"}, {HtmlCharacter, HtmlHeadline, HtmlBlink, HtmlCenter}),
        Popup({"&Link", "リンク(&K)"}, {HtmlLink, HtmlAnchor}),
        Popup({"&Table", "テーブル(&B)"}, {
            HtmlTableWizard, kSeparator,
            HtmlTableArea, HtmlTableCaption, HtmlTableHeader, HtmlTableData, HtmlTableRow}),
        Popup({"&Form", "フォーム(&F)"}, {
            HtmlFormArea, HtmlFormText, HtmlRadioButton, HtmlCheckbox, HtmlSubmitButton,
            HtmlResetButton, HtmlSelectionBox, HtmlTextArea}),
        Popup({"F&rame", "フレーム(&R)"}, {
            HtmlFrameArea, HtmlFrame, HtmlNoFrame, kSeparator,
            HtmlFrameTarget}),
        Popup({"P&aragraph", "段落(&A)"}, {
            HtmlParagraph, HtmlPreformat, HtmlNoBreak, HtmlClearBreak, HtmlHorizontalLine,
            HtmlLineBreak}),
        Popup({"Li&st", "リスト(&S)"}, {HtmlUnorderedList, HtmlOrderedList, HtmlDefinitionList}),
        kSeparator,
        HtmlClearTags, kSeparator,
        HtmlRepeat});
}
// clang-format on

MenuItem ToolMenu() {
    // Like the option and operation popups, this one is used by the bar without a document and by
    // the text bar, so a change here shows in both.
    return Popup({"&Tool", "ツール(&T)"}, {Explorer, Run, kSeparator, UserTool1});
}

MenuItem OptionMenu() {
    return Popup(kOption, {CommonSettings, Cabinet, Fonts, kSeparator, Customize});
}

MenuItem OperationMenu() {
    return Popup({"O&peration", "操作(&P)"},
                 {RecordOperations, PlayOperations, kSeparator, SaveOperations, LoadOperations});
}

// The one popup that all three bars take from the same function.
MenuItem HelpMenu() {
    return Popup({"&Help", "ヘルプ(&H)"}, {HelpIndex, UsingHelp, kSeparator, About});
}

}  // namespace

// File, Edit and View are shorter versions written out here, not taken from the text functions, so
// a command added to TextFileMenu does not appear in this bar by itself.
const MenuLayout& NoDocumentMenus() {
    static const MenuLayout menus{
        Popup(kFile, {FileNew, FileOpen, kSeparator, PrintSetup, kSeparator, RecentFile1,
                      kSeparator, FrequentDir1, kSeparator, Exit}),
        Popup(kEdit, {FindInFiles}),
        Popup(kView, {FileList}),
        ToolMenu(),
        OptionMenu(),
        OperationMenu(),
        HelpMenu(),
    };
    return menus;
}

// The mnemonics of this bar are F, E, V, T, O, P, W and H in both languages. The Tag popup, which
// can join it, has A, so a further popup needs a letter outside these nine.
const MenuLayout& TextMenus() {
    static const MenuLayout menus{
        TextFileMenu(), TextEditMenu(),  TextViewMenu(),   ToolMenu(),
        OptionMenu(),   OperationMenu(), TextWindowMenu(), HelpMenu(),
    };
    return menus;
}

// The Tag popup is a copy of the tree that HtmlVisualPopupMenu keeps, built by this call if
// nothing has asked for it before. The bar and the right-button menu thus get the same items from
// one place.
const MenuLayout& HtmlVisualMenus() {
    static const MenuLayout menus{
        Popup(kFile, {FileNew, FileOpen, FileClose, kSeparator, FileSave, FileSaveAs, kSeparator,
                      PrintPreview, PrintSetup, kSeparator, RecentFile1, kSeparator, Exit}),
        Popup(kEdit, {Undo, kSeparator, Cut, Copy, Paste, kSeparator, Find, Replace}),
        HtmlVisualPopupMenu(),
        Popup(kOption, {VisualCommonSetting}),
        Popup(kWindow, {NewWindow, SplitWindow, Cascade, Tile, ArrangeIcons}),
        HelpMenu(),
    };
    return menus;
}

const MenuItem& TagMenu() {
    static const MenuItem menu = HtmlTagMenu();
    return menu;
}

const MenuItem& HtmlVisualPopupMenu() {
    // Apart from VisualPage, the commands here are also in HtmlTagMenu, so one row in the command
    // table gives the text for both editors.
    static const MenuItem menu =
        Popup(kTag, {VisualPage, HtmlCharacter, HtmlLink, kSeparator,
                     Popup({"&Block", "ブロック(&B)"},
                           {HtmlCenter, HtmlPreformat, HtmlUnorderedList, HtmlOrderedList})});
    return menu;
}
