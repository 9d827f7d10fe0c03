#include "shell/ui/find_box.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/commands.h"
#include "platform/field_text.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "shell/model/settings.h"
#include "text/model/find_context.h"

namespace {

constexpr int kWidth = 160;

QFont FindBoxFont() {
    if (g_englishMode) return CreateTableFont(TableFace::Arial, 9);
    constexpr std::array kFaces = {TableFace::Mincho, TableFace::Gothic, TableFace::PMincho,
                                   TableFace::PGothic};
    return CreateTableFont(kFaces.at(g_findBoxFontNo), 11);
}

}  // namespace

CFindBoxCombo::CFindBoxCombo(QWidget* parent) : QComboBox(parent) {
    setFont(FindBoxFont());  // before the line edit and the list exist, which inherit it
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::ClickFocus);
    setFixedWidth(kWidth);
    // A text that is too long is refused by the search, not cut here into another one.
    LimitText(lineEdit(), lineEdit()->maxLength());
    FillHistory();
}

std::string CFindBoxCombo::Text() const {
    // An entry may hold bytes that are no character, which its shown form has lost.
    for (const std::string& entry : g_findContext.FindHistory()) {
        if (FromBytes(entry) == currentText()) return entry;
    }
    return ToBytes(currentText());
}

void CFindBoxCombo::FillHistory() {
    listedIn_ = ActiveCodePage();
    clear();
    for (const std::string& entry : g_findContext.FindHistory()) addItem(FromBytes(entry));
    lineEdit()->deselect();
}

void CFindBoxCombo::FollowCodePage() {
    if (listedIn_ != ActiveCodePage()) FillHistory();
}

void CFindBoxCombo::TakeFocus() {
    if (!isVisible()) return Beep();
    activateWindow();
    setFocus();
    lineEdit()->selectAll();
}

void CFindBoxCombo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SendCommand(Cmd::FindNext);
    } else if (event->key() == Qt::Key_Escape) {
        emit Escaped();
    } else {
        QComboBox::keyPressEvent(event);
    }
}
