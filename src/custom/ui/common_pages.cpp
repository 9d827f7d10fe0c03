/*
 * Builds the five Common Settings pages on top of a SettingsDraft. Each field is bound to the
 * draft's value for a global setting, looked up with that setting as the key, so the pages work on
 * the draft and leave applying it to the caller. AddCommonPages creates the pages in tab order and
 * passes each one's Form to the function that fills it. References and captures into the draft
 * remain in the fields, so the draft must live until the sheet is done.
 */
#include "custom/ui/common_pages.h"

#include "base/command_ids.h"
#include "base/paths.h"
#include "custom/model/edit_options.h"
#include "custom/ui/list_layout.h"
#include "platform/file_dialog.h"
#include "platform/qt_text.h"
#include "res/help_topics.h"
#include "res/strings.h"
#include "shell/model/settings.h"

namespace {

// These two pages use a command's id as their help id; the other three have ids in HelpId.
constexpr int kEditHelpId = static_cast<int>(Cmd::CommonOptions);
constexpr int kDirectoryHelpId = static_cast<int>(Cmd::FrequentDir1);

// Length limit handed to the tab position field.
constexpr int kMaxTabPositionText = 90;
// Length limit handed to each directory field.
constexpr int kMaxDirectory = 200;

// Adds a plain page and returns the Form to fill it with. The Form is passed on by value: a copy
// still adds to the same page.
Form NewPage(PropertySheet& sheet, const Phrase& title, int helpId) {
    return sheet.AddPage<PropertyPage>(Tr(title), helpId).Fields();
}

// Edits the tab stops as one line of text. The numbers are formatted into the field once and read
// back from it twice, first to check them and then to store them.
void AddTabPositions(Form form, std::vector<int>& stops) {
    auto* field = new ByteLineEdit(kMaxTabPositionText, FieldBytes::DocumentText);
    field->SetValue(TabPositionText(stops));
    form.Add(Tr("&Tab Position:", "タブ位置(&T):"), field);
    // Text that can be read passes; for other text the result is that of RefuseWithBeep on this
    // field.
    form.Rule([field] { return ReadTabPositionText(field->Value()) || RefuseWithBeep(field); });
    // Dereferences the reading without a test, which relies on the rule above having accepted the
    // same text.
    form.Store([field, &stops] { stops = *ReadTabPositionText(field->Value()); });
}

void FillEditPage(Form page, SettingsDraft& draft) {
    Form start = page.Group(Tr("Cabinet and Start-up", "キャビネットと起動"));
    start.Check(Tr("&Save cabinet attributes", "キャビネットの属性を保存する(&S)"),
                draft[g_cabinetSave]);
    start.Check(Tr("Start &with the default cabinet", "既定のキャビネットで起動する(&W)"),
                draft[g_initialCabinet]);
    start.Check(
        Tr("Start with&out files in cabinet", "キャビネットのファイルを開かずに起動する(&O)"),
        draft[g_initialCabinetMode]);
    start.Check(Tr("Start without &new file", "新規ファイルを作らずに起動する(&N)"),
                draft[g_invokeWithoutUntitled]);

    Form edit = page.Group(Tr("Editing", "編集"));
    edit.Check(Tr("&Color comment areas between \"/*\" and \"*/\"",
                  "\"/*\" と \"*/\" の間のコメントに色を付ける(&C)"),
               draft[g_colorAreaComment]);
    edit.Check(Tr("&Enable tab position when checked \"Input Spaces For Tab\"",
                  "「タブを空白で入力」のときタブ位置を使う(&E)"),
               draft[g_enableTabPosition]);
    AddTabPositions(edit, draft[g_tabStops]);
    edit.Check(Tr("&Join lines perfectly", "行を詰めて連結する(&J)"), draft[g_joinLinesTightly]);
    edit.Check(Tr("&Use spaces, not tabs, for Move Right and Move Center",
                  "右寄せと中央寄せにタブではなく空白を使う(&U)"),
               draft[g_padSpaceForMoving]);
    edit.Check(Tr("&Append the default file extension in Save As",
                  "名前を付けて保存で既定の拡張子を付ける(&A)"),
               draft[g_useDefaultExtension]);
    edit.Check(Tr("Enable mult&iple strings finding", "複数の文字列の検索を有効にする(&I)"),
               draft[g_multiText]);
}

void FillDirectoryPage(Form page, SettingsDraft& draft) {
    constexpr Phrase kLabels[] = {{"&Directory1:", "ディレクトリ 1(&D):"},
                                  {"D&irectory2:", "ディレクトリ 2(&I):"},
                                  {"Di&rectory3:", "ディレクトリ 3(&R):"},
                                  {"Dir&ectory4:", "ディレクトリ 4(&E):"}};
    Form form = page.Group(Tr("Frequently Used Directory", "よく使うディレクトリ"));
    // A reference into the draft, because the text fields are bound to the single entries and not
    // to a copy.
    auto& directories = draft[g_frequentDirs];
    // The labels are indexed along with the directories, so g_frequentDirs may have at most as
    // many entries as kLabels, which is four. A longer list needs more labels, each with its own
    // access key.
    for (std::size_t i = 0; i < directories.size(); ++i) {
        QLineEdit* field =
            form.Text(Tr(kLabels[i]), directories[i], kMaxDirectory, FieldBytes::Path);
        form.ButtonBeside(field, Tr("Browse...", "参照..."), [field] {
            // The dialog picks a file and only its directory is used, so choosing any file in the
            // wanted directory will do.
            const std::optional<std::string> path = BrowseForFile(
                Tr(Str::Browse), Tr("All Files(*.*)|*.*||", "すべてのファイル(*.*)|*.*||"));
            // Cancelling leaves the field as it was.
            if (!path) return;
            field->setText(FromPath(DirectoryOf(*path)));
            field->setFocus();
            // With the text selected, typing replaces the whole path.
            field->selectAll();
        });
    }
}

void FillViewPage(Form page, SettingsDraft& draft) {
    std::vector<Form> columns = page.Columns(2);
    Form& left = columns[0];
    left.Check(Tr("Display &Toolbar", "ツールバーを表示(&T)"), draft[g_displayToolBar]);
    left.Check(Tr("Display &Status Bar", "ステータスバーを表示(&S)"), draft[g_displayStatusBar]);
    // These two settings have a check box in Japanese mode only. In English mode the page does not
    // touch them, and the draft keeps the values it has.
    if (!g_englishMode) {
        left.Check("文字コードと改行コードを表示(&C)", draft[g_displayCodeEnter]);
        left.Check("入力中の文字に編集フォントを使う(&E)", draft[g_setCompositionFont]);
    }
    left.Check(Tr("Display &Underline Template", "カーソル行に下線を表示(&U)"),
               draft[g_drawUnderLine]);
    left.Check(Tr("&Save HTML Tag Toolbar Layout", "HTML タグツールバーの配置を保存(&H)"),
               draft[g_saveTagToolBarLayout]);
    left.Check(Tr("Display &Window Bar", "ウィンドウバーを表示(&W)"), draft[g_displayTabBar]);
    // The asterisk in a label refers to the note at the foot of the page; a setting that takes
    // effect at the next start needs one.
    left.Check(Tr("Place Window Ba&r To Upper  *", "ウィンドウバーを上に配置(&R)  *"),
               draft[g_tabBarPosition]);
    left.Check(Tr("&Button Type Window Bar  *", "ボタン形式のウィンドウバー(&B)  *"),
               draft[g_buttonStyleTabBar]);
    left.Check(Tr("&Match Bracket With Inverted", "対応する括弧までを反転(&M)"),
               draft[g_invertBracketArea]);
    left.Check(Tr("Cab&inet File List Window With Full Path", "ファイルリストをフルパスで表示(&I)"),
               draft[g_fullPathFileList]);

    Form margin = columns[1].Group(Tr("Margin(mm)", "余白(mm)"));
    margin.Millimetres(Tr("&Left:", "左(&L):"), draft[g_leftMarginLM], kWindowMarginRange);
    margin.Millimetres(Tr("&Top:", "上(&O):"), draft[g_topMarginLM], kWindowMarginRange);
    columns[1]
        .Group(Tr("Recent Files", "最近使ったファイル"))
        .Number(Tr("&File List Count:", "表示する数(&F):"), draft[g_recentFileListCount],
                kRecentFileListCountRange, "*");
    // Added to the page and not to a column, since the marked settings are spread over both.
    page.Note(Tr("* : Valid after next starting.", "* : 次回の起動から有効になります。"));
}

void FillScrollPage(Form page, SettingsDraft& draft) {
    page.Group(Tr("Normal Scroll", "通常のスクロール"))
        .Number(Tr("&Lines Per Scroll:", "1 回の行数(&L):"), draft[g_scrollLineCount],
                kScrollLineCountRange);
    Form automatic = page.Group(Tr("Auto Scroll", "自動スクロール"));
    automatic.Number(Tr("&Interval(1/10ms):", "間隔(1/10 秒)(&I):"), draft[g_autoScrollInterval],
                     kAutoScrollIntervalRange);
    automatic.Number(Tr("&Scrolls Per Interval:", "間隔ごとの行数(&S):"), draft[g_autoScrollCount],
                     kAutoScrollCountRange);
    automatic.Check(Tr("Stop at &Marked Line", "マークのある行で停止(&M)"),
                    draft[g_autoScrollBreak]);
}

void FillRulerPage(Form page, SettingsDraft& draft) {
    page.Check(Tr("Display &Column Ruler", "桁ルーラーを表示(&C)"), draft[g_displayRulerBar]);
    page.Check(Tr("Display L&ine Ruler", "行ルーラーを表示(&I)"), draft[g_displayLineBar]);
    // Any value but 0 asks for numbers, and is kept while the choice stands.
    int& figures = draft[g_figureRuler];
    // The radio buttons edit a 0 or 1 of their own. It is shared because this function returns
    // before the sheet runs: the copy in the Store step below keeps the int alive for the buttons,
    // which refer to it.
    const auto type = std::make_shared<int>(figures != 0);
    page.Group(Tr("Type of Line Ruler", "行ルーラーの種類"))
        .Radios({Tr("&Scale", "目盛(&S)"), Tr("&Number", "行番号(&N)")}, *type, Qt::Horizontal);
    page.Store([type, &figures] {
        // Writes only when the choice differs from what the value already means. A value of 5
        // shows as Number and stays 5 if Number is kept; choosing Scale makes it 0, and going from
        // 0 to Number makes it 1.
        if (*type != (figures != 0)) figures = *type;
    });

    Form column = page.Group(Tr("Color of Column Ruler", "桁ルーラーの色"));
    column.Color(Tr("Curso&r:", "カーソル(&R):"), draft[g_rulerCursorColorref]);
    column.Color(Tr("&Background:", "背景(&B):"), draft[g_rulerBackColorref]);
    Form line = page.Group(Tr("Color of Line Ruler", "行ルーラーの色"));
    line.Color(Tr("C&ursor:", "カーソル(&U):"), draft[g_lineCursorColorref]);
    line.Color(Tr("B&ackground:", "背景(&A):"), draft[g_lineBackColorref]);
}

}  // namespace

void AddCommonPages(PropertySheet& sheet, SettingsDraft& draft) {
    FillEditPage(NewPage(sheet, {"Edit", "編集"}, kEditHelpId), draft);
    FillDirectoryPage(NewPage(sheet, {"Directory", "ディレクトリ"}, kDirectoryHelpId), draft);
    FillViewPage(NewPage(sheet, {"View", "表示"}, HelpId::ViewPage), draft);
    FillScrollPage(NewPage(sheet, {"Scroll", "スクロール"}, HelpId::ScrollPage), draft);
    FillRulerPage(NewPage(sheet, {"Ruler", "ルーラー"}, HelpId::RulerPage), draft);
}
