// A list box over a vector of entries, one of which is shown: the common part of the pages that
// have Move Up, Move Down and Delete.
#pragma once

#include <QListWidget>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <class Entry>
class ListEditor {
public:
    struct Page {
        std::function<void(const Entry&, QListWidgetItem&)> describe;
        // Takes the shown entry back from the page's fields, before it is left. False refuses.
        std::function<bool()> saveEntry = [] { return true; };
        std::function<void()> showEntry = [] {};
    };

    // The list box is the caller's to lay out. It is empty until `Edit`.
    ListEditor(QWidget* parent, Page page)
        : list_(new QListWidget(parent)), page_(std::move(page)) {
        QObject::connect(list_, &QListWidget::itemSelectionChanged, list_,
                         [this] { OnSelected(); });
    }
    ~ListEditor() { list_->blockSignals(true); }
    ListEditor(const ListEditor&) = delete;
    ListEditor& operator=(const ListEditor&) = delete;

    QListWidget* List() const { return list_; }
    std::size_t Count() const { return entries_->size(); }
    // Null when there is none.
    Entry* Shown() const { return entries_->empty() ? nullptr : &(*entries_)[shown_]; }
    void SetShownText(const QString& text) { list_->item(shown_)->setText(text); }

    // Starts on these entries, or on what they have become, and shows the first.
    void Edit(std::vector<Entry>& entries) {
        entries_ = &entries;
        Refill(0);
    }
    // Takes the entries' texts anew.
    void Refresh() { Refill(shown_); }

    void Append(Entry entry) {
        entries_->push_back(std::move(entry));
        Refill(Last());
    }
    void MoveUp() { MoveTo(shown_ - 1); }
    void MoveDown() { MoveTo(shown_ + 1); }
    void Delete() {
        if (entries_->empty()) return;
        entries_->erase(entries_->begin() + shown_);
        Refill(std::max(std::min(shown_, Last()), 0));
    }

private:
    int Last() const { return static_cast<int>(entries_->size()) - 1; }

    void MoveTo(int index) {
        if (!page_.saveEntry() || index < 0 || index > Last()) return;
        std::swap((*entries_)[shown_], (*entries_)[index]);
        Refill(index);
    }

    void OnSelected() {
        if (updating_) return;
        const int chosen = list_->currentRow();
        const bool leave = chosen >= 0 && chosen != shown_ && page_.saveEntry();
        if (leave) shown_ = chosen;
        Select();
        if (leave) page_.showEntry();
    }

    // The rows are reused, so that the list stays scrolled as it is.
    void Refill(int shown) {
        updating_ = true;
        while (list_->count() > Last() + 1) delete list_->item(list_->count() - 1);
        while (list_->count() <= Last()) list_->addItem(QString());
        for (int row = 0; row <= Last(); ++row) page_.describe((*entries_)[row], *list_->item(row));
        shown_ = shown;
        Select();
        page_.showEntry();
    }

    void Select() {
        updating_ = true;
        list_->setCurrentRow(shown_, QItemSelectionModel::ClearAndSelect);
        updating_ = false;
    }

    QListWidget* list_;
    Page page_;
    std::vector<Entry>* entries_ = nullptr;
    int shown_ = 0;
    bool updating_ = false;
};
