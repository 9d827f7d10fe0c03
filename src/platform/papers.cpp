/*
 * Reduces a printer's papers to one entry per size and applies that choice to a combo box or a
 * printer. DistinctPapers() decides which entry stands for a size; ShowPapers() runs it over the
 * box's items, then renames and hides the items themselves, so their indexes stay as they were.
 */
#include "platform/papers.h"

#include <QComboBox>
#include <QListView>
#include <QPrinter>
#include <QStandardItemModel>
#include <algorithm>

namespace {

bool IsStandard(const QPageSize& paper) {
    return paper.id() != QPageSize::Custom;
}

}  // namespace

QString PaperName(const QPageSize& paper) {
    return IsStandard(paper) ? QPageSize(paper.id()).name() : paper.name();
}

QList<QPageSize> DistinctPapers(const QList<QPageSize>& papers) {
    QList<QPageSize> distinct;
    for (const QPageSize& paper : papers) {
        const auto same = std::ranges::find_if(
            distinct, [&](const QPageSize& kept) { return kept.isEquivalentTo(paper); });
        if (same == distinct.end()) {
            // A better entry takes the place of the kept one, so the order holds: a Letter-sized
            // paper under a queue's own key, followed by one under Qt's key for Letter, leaves the
            // second in the first's position.
            distinct.append(paper);
        } else if (IsStandard(paper) && paper.key() == QPageSize(paper.id()).key() &&
                   same->key() != QPageSize(same->id()).key()) {
            *same = paper;
        }
    }
    return distinct;
}

void ShowPapers(QComboBox& papers, const QPageSize& chosen) {
    // All papers are gathered before any is hidden, as a later entry may displace an earlier one.
    QList<QPageSize> offered;
    for (int index = 0; index < papers.count(); ++index) {
        const QVariant item = papers.itemData(index);
        if (item.canConvert<QPageSize>()) offered.append(item.value<QPageSize>());
    }
    const QList<QPageSize> distinct = DistinctPapers(offered);
    auto* view = qobject_cast<QListView*>(papers.view());
    auto* model = qobject_cast<QStandardItemModel*>(papers.model());
    int chosenIndex = -1;
    for (int index = 0; index < papers.count(); ++index) {
        const QVariant item = papers.itemData(index);
        // Items that carry no paper keep their text and stay visible.
        if (!item.canConvert<QPageSize>()) continue;
        const QPageSize paper = item.value<QPageSize>();
        papers.setItemText(index, PaperName(paper));
        // Compares in full, key and name included; equivalence alone would also show the entries
        // that were dropped.
        const bool shown = std::ranges::find(distinct, paper) != distinct.end();
        // A hidden entry must not be reached with the keys either.
        if (view != nullptr) view->setRowHidden(index, !shown);
        if (model != nullptr && model->item(index) != nullptr)
            model->item(index)->setEnabled(shown);
        if (shown && paper.isEquivalentTo(chosen)) chosenIndex = index;
    }
    if (chosenIndex >= 0) papers.setCurrentIndex(chosenIndex);
}

void UsePrintableArea(QPrinter& printer) {
    // The minimum margins depend on the printer and its paper, so both must be set before this
    // call.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}
