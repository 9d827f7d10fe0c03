/*
 * Looks up widgets of a dialog by object name and replaces their texts from one table, each text
 * set in the way its kind of widget needs. Names that the window lacks are passed over, so one
 * table serves several dialogs.
 */
#include "platform/print_dialog_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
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

}  // namespace

void TranslatePrintDialog(const QWidget& window) {
    for (const auto& [name, text] : kTexts) {
        if (auto* group = window.findChild<QGroupBox*>(name)) group->setTitle(Tr(text));
        if (auto* button = window.findChild<QAbstractButton*>(name)) button->setText(Tr(text));
        if (auto* page = window.findChild<QWidget*>(name)) {
            // The title of a page belongs to the tab widget, which is not the page's direct
            // parent, so the search climbs. A tab widget further out does not hold the page itself
            // and gives -1.
            for (QWidget* parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
                auto* tabs = qobject_cast<QTabWidget*>(parent);
                if (tabs && tabs->indexOf(page) >= 0)
                    tabs->setTabText(tabs->indexOf(page), Tr(text));
            }
        }
    }
}
