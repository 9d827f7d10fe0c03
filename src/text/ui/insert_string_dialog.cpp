/*
 * Edits a template with its place, and offers a list of the special codes that can be put into it.
 * A click or the space bar in the list leads to InsertCurrentCode, which inserts the code into the
 * field and gives the focus back. The event filter remembers the field's selection as the focus
 * leaves, so that the code can replace it. The form works on `text_` and `position_`, from which
 * Insertion() builds the result.
 */
#include "text/ui/insert_string_dialog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <utility>

#include "base/command_ids.h"
#include "platform/qt_text.h"

namespace {

struct SpecialCharacter {
    const char* code;
    Phrase description;
};

// The list is filled in this order and its row number is used as an index here, so the list must
// not be sorted or filtered on its own.
constexpr SpecialCharacter kSpecialCharacters[] = {
    {"$a", {"Abbreviated weekday name", "曜日の省略名"}},
    {"$A", {"Full weekday name", "曜日の正式名"}},
    {"$b", {"Abbreviated month name", "月の省略名"}},
    {"$B", {"Full month name", "月の正式名"}},
    {"$d", {"Day of month as decimal number (01 - 31)", "日 (01 - 31)"}},
    {"$D", {"Date and time", "日付と時刻"}},
    {"$e", {"Abbreviated weekday name( = $a)", "日本語の曜日 (日 - 土)"}},
    {"$H", {"Hour in 24-hour format (00 - 23)", "24 時間制の時 (00 - 23)"}},
    {"$I", {"Hour in 12-hour format (01 - 12)", "12 時間制の時 (01 - 12)"}},
    {"$j", {"Day of year as decimal number (001 - 366)", "年初からの日数 (001 - 366)"}},
    {"$m", {"Month as decimal number (01 - 12)", "月 (01 - 12)"}},
    {"$M", {"Minute as decimal number (00 - 59)", "分 (00 - 59)"}},
    {"$p", {"Current locale's A.M./P.M. indicator", "午前と午後の別 (AM/PM)"}},
    {"$S", {"Second as decimal number (00 - 59)", "秒 (00 - 59)"}},
    {"$U",
     {"Week of year as decimal number, with Sunday as first (00 - 51)",
      "日曜日から始まる週の番号 (00 - 51)"}},
    {"$w", {"Weekday as decimal number (0 - 6; Sunday is 0)", "曜日の番号 (0 - 6、日曜日が 0)"}},
    {"$W",
     {"Week of year as decimal number, with Monday as first (00 - 51)",
      "月曜日から始まる週の番号 (00 - 51)"}},
    {"$x", {"Date representation for current locale", "現在のロケールの日付"}},
    {"$X", {"Time representation for current locale", "現在のロケールの時刻"}},
    {"$y", {"Year without century, as decimal number (00 - 99)", "西暦の下 2 桁 (00 - 99)"}},
    {"$Y", {"Year with century, as decimal number", "西暦 (4 桁)"}},
    {"$z",
     {"Time-zone name or abbreviation; no characters if unknown", "タイムゾーン (不明のときは空)"}},
    {"$f", {"Fully qualified filename", "フルパスのファイル名"}},
    {"$n", {"Filename", "ファイル名"}},
    {"$l", {"Current line number", "現在の行番号"}},
    {"$c", {"Current column number", "現在の桁番号"}},
    {"$$", {"Dollar sign", "ドル記号"}},
};

}  // namespace

CInsertStringDlg::CInsertStringDlg(const StringInsertion& initial)
    : Dialog(Tr("Insert string", "文字列の挿入"), HelpContext(Cmd::InsertString)),
      text_(initial.text),
      position_(static_cast<int>(initial.position)) {
    Form form = Fields();
    edit_ = form.Text(Tr("&String:", "文字列(&S):"), text_, kMaxInsertionLength);
    // The buttons have to follow the order of the InsertionPosition values, because `position_` is
    // converted from and to that type by number.
    form.Group(Tr("Position", "位置"))
        .Radios({Tr("&Cursor", "カーソル位置(&C)"), Tr("&Top of a line", "行頭(&T)"),
                 Tr("&End of a line", "行末(&E)")},
                position_, Qt::Horizontal);

    list_ = new QListWidget;
    for (const auto& [code, description] : kSpecialCharacters) {
        list_->addItem(QString(code) + ' ' + Tr(description));
    }
    // Gives InsertCurrentCode a valid row even if the space bar is pressed before an item is
    // chosen.
    list_->setCurrentRow(0);
    // Wide enough for the longest entry with the vertical scroll bar beside it.
    list_->setMinimumWidth(list_->sizeHintForColumn(0) +
                           list_->verticalScrollBar()->sizeHint().width() +
                           2 * list_->frameWidth());
    form.Note(Tr("S&pecial characters:", "特殊文字(&P):"))->setBuddy(list_);
    form.Add({}, list_);

    connect(list_, &QListWidget::itemClicked, this, &CInsertStringDlg::InsertCurrentCode);
    // Installed last, when `edit_` and `list_` are both set for the filter to compare with.
    list_->installEventFilter(this);
    edit_->installEventFilter(this);
}

bool CInsertStringDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut) {
        // The filter runs before the field handles the event, while the selection still exists.
        // With nothing selected both ends are -1, which makes an empty range.
        lostSelection_ = {edit_->selectionStart(), edit_->selectionEnd()};
    }
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        InsertCurrentCode();
        // The key is used up here, so the list does not act on it too.
        return true;
    }
    return Dialog::eventFilter(watched, event);
}

void CInsertStringDlg::InsertCurrentCode() {
    // Taken once and cleared, so that a later insertion cannot select positions of a text that has
    // changed since.
    const TextRange selection = std::exchange(lostSelection_, {});
    if (!selection.IsEmpty()) edit_->setSelection(selection.begin, selection.Length());
    // Replaces the selection, or goes in at the cursor if there is none: with "def" selected in
    // "abc def", the range 4 to 7 is restored and "$Y" makes "abc $Y".
    edit_->insert(kSpecialCharacters[list_->currentRow()].code);
    edit_->setFocus();
}
