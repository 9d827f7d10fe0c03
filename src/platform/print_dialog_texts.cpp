#include "platform/print_dialog_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QPrintDialog>
#include <QTabWidget>
#include <utility>

#include "platform/qt_text.h"

namespace {

// By the names of the widgets: group boxes, buttons and the pages of tabs.
constexpr std::pair<const char*, Phrase> kTexts[] = {
    {"duplex", {"Double Sided Printing", "両面印刷"}},
    {"noDuplex", {"Off", "しない"}},
    {"duplexLong", {"Long side binding", "長辺綴じ"}},
    {"duplexShort", {"Short side binding", "短辺綴じ"}},
    {"cupsPropertiesPage", {"Advanced", "詳細設定"}},
};

void Translate(const QWidget& window) {
    for (const auto& [name, text] : kTexts) {
        if (auto* group = window.findChild<QGroupBox*>(name)) group->setTitle(Tr(text));
        if (auto* button = window.findChild<QAbstractButton*>(name)) button->setText(Tr(text));
        if (auto* page = window.findChild<QWidget*>(name)) {
            for (QWidget* parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
                auto* tabs = qobject_cast<QTabWidget*>(parent);
                if (tabs && tabs->indexOf(page) >= 0)
                    tabs->setTabText(tabs->indexOf(page), Tr(text));
            }
        }
    }
}

}  // namespace

PrintDialogTexts::PrintDialogTexts(QPrintDialog& dialog) {
    Translate(dialog);
    qApp->installEventFilter(this);
}

PrintDialogTexts::~PrintDialogTexts() {
    qApp->removeEventFilter(this);
}

bool PrintDialogTexts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched)) Translate(*dialog);
    }
    return false;
}
