/*
 * Keeps list widgets in step with condition vectors that belong to the caller: row n of a widget
 * is entry n of its vector. Selecting a row fills the fields through Select and ShowCondition;
 * adding reads them back through EnteredCondition. Each addition or removal changes the vector,
 * then the widget, then the selection, and ends with onChange_. AddControls has to run before
 * anything is selected, because ShowCondition writes to the number fields made there.
 */
#include "text/ui/condition_editor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/messages.h"
#include "platform/qt_text.h"
#include "text/ui/search_dialog.h"

namespace {

// Built-in texts are read as code page 932 whatever the active one is; the user's own follow the
// active one.
QString ShownText(const std::string& text) {
    return FromBytes(text, IsBuiltInCondition(text) ? CodePage::ShiftJis932 : ActiveCodePage());
}

int SelectedRow(const QListWidget* list) {
    // Asks for the selection and not the current row, because a list can keep a current row after
    // its selection is cleared.
    return list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first());
}

std::optional<int> NumberWithin(const CNumEdit* edit, Range range) {
    const std::optional<double> value = edit->Value();
    // The range is checked before the cast, which cuts off a fraction: 2.7 becomes 2.
    if (!value || *value < range.min || *value > range.max) return std::nullopt;
    return static_cast<int>(*value);
}

// Returns nullopt so that a caller can refuse a field and leave in one statement.
std::nullopt_t Refuse(QWidget* field) {
    Beep();
    RefuseField(field);
    return std::nullopt;
}

}  // namespace

ConditionEditor::ConditionEditor(Form form, std::function<void()> onChange)
    : QObject(form.Container()), form_(form), onChange_(std::move(onChange)), text_(new QLineEdit) {
    LimitText(text_, kSearchFieldBytes);
    form_.Add(Tr("&String:", "文字列(&S):"), text_);
}

// Keeps a pointer to `conditions`, which must outlive this editor.
QLabel* ConditionEditor::AddList(ExtractConditions& conditions) {
    auto* widget = new QListWidget;
    for (const ExtractCondition& entry : conditions) widget->addItem(ShownText(entry.text));
    const QFontMetrics metrics = widget->fontMetrics();
    widget->setMinimumWidth(metrics.horizontalAdvance('0') * 56);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    widget->setMinimumHeight((metrics.height() + 2) * static_cast<int>(kMaxExtractConditions + 1));
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->installEventFilter(this);
    QLabel* label = form_.Note({});
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setBuddy(widget);
    form_.Add({}, widget);

    // A copy, because the lambda below holds it and a further list may move the elements of
    // lists_.
    const List list = lists_.emplace_back(List{widget, &conditions});
    connect(widget, &QListWidget::itemSelectionChanged, this, [this, list] {
        // A selection that was merely cleared leaves the fields as they are.
        if (const int row = SelectedRow(list.widget); row >= 0) Select(list, row);
    });
    return label;
}

void ConditionEditor::AddControls(LineCount lineCount) {
    position_ = AddNumber(Tr("&Position:", "位置(&P):"), kExtractPositionRange);
    if (lineCount == LineCount::Asked) {
        lineCount_ = AddNumber(Tr("Line &Count:", "行数(&C):"), kExtractLineCountRange);
    }
    QWidget* last = lineCount_ != nullptr ? lineCount_ : position_;
    form_.ButtonBeside(last, Tr("A&dd", "追加(&D)"), [this] { OnAdd(); });
    form_.ButtonBeside(last, Tr("Dele&te", "削除(&R)"), [this] { OnDelete(); });
    ShowCondition({});
}

CNumEdit* ConditionEditor::AddNumber(const QString& label, Range range) {
    auto* edit = new CNumEdit;
    edit->AllowNegative(range.min < 0);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form_.Add(label, edit);
    return edit;
}

// A list that takes the focus takes the selection too. An empty one only takes it from the other,
// which is what lets Add reach it.
bool ConditionEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn) return false;
    // The filter is installed just on widgets that are in lists_, so the search finds one.
    const List& list = *std::ranges::find(lists_, watched, &List::widget);
    if (list.widget->count() == 0) {
        for (const List& each : lists_) each.widget->clearSelection();
    } else if (SelectedRow(list.widget) < 0) {
        Select(list, list.widget->count() - 1);
    }
    return false;
}

const ConditionEditor::List* ConditionEditor::SelectedList() const {
    const auto list = std::ranges::find_if(
        lists_, [](const List& each) { return SelectedRow(each.widget) >= 0; });
    return list != lists_.end() ? &*list : nullptr;
}

// Row -1 is no entry.
void ConditionEditor::Select(const List& list, int row) {
    for (const List& each : lists_) {
        // Keeps setCurrentRow from calling Select again through itemSelectionChanged. The fields
        // are therefore filled by hand below.
        const QSignalBlocker quiet(each.widget);
        each.widget->setCurrentRow(each.widget == list.widget ? row : -1);
    }
    ShowCondition(row >= 0 ? list.conditions->at(row) : ExtractCondition{});
}

void ConditionEditor::ShowCondition(const ExtractCondition& condition) {
    shownText_ = condition.text;
    text_->setText(ShownText(condition.text));
    text_->setCursorPosition(0);
    position_->SetValue(condition.position);
    if (lineCount_ != nullptr) lineCount_->SetValue(condition.lineCount);
}

std::optional<ExtractCondition> ConditionEditor::EnteredCondition() const {
    // An untouched field gives back the stored bytes. Converting the shown text could change them,
    // as for a built-in condition while the active code page is not 932.
    const std::string text =
        text_->text() == ShownText(shownText_) ? shownText_ : ToBytes(text_->text());
    if (text.empty() || text.size() > kMaxFindLength) return Refuse(text_);
    const std::optional<int> position = NumberWithin(position_, kExtractPositionRange);
    if (!position) return Refuse(position_);
    // A page without the field uses a count of 1, so the refusal below is reached only when
    // lineCount_ exists.
    const std::optional<int> lineCount =
        lineCount_ != nullptr ? NumberWithin(lineCount_, kExtractLineCountRange) : 1;
    if (!lineCount) return Refuse(lineCount_);
    return ExtractCondition{text, *position, *lineCount};
}

void ConditionEditor::OnAdd() {
    const List* list = SelectedList();
    // An empty list cannot be selected, so it comes first once the one before it has an entry.
    const bool onlyLastIsEmpty =
        !lists_.front().conditions->empty() && lists_.back().conditions->empty();
    // Without a selection the first list is taken, unless it has entries and the last has none.
    // With a single list both ends are the same, so it is always that one.
    if (list == nullptr) list = onlyLastIsEmpty ? &lists_.back() : &lists_.front();
    if (list->conditions->size() == kMaxExtractConditions) return Beep();

    const std::optional<ExtractCondition> condition = EnteredCondition();
    if (!condition) return;
    list->conditions->push_back(*condition);
    list->widget->addItem(ShownText(condition->text));
    // Selecting the new entry makes the next Add go to the same list.
    Select(*list, list->widget->count() - 1);
    onChange_();
}

void ConditionEditor::OnDelete() {
    const List* list = SelectedList();
    if (list == nullptr) return Beep();
    const int row = SelectedRow(list->widget);
    list->conditions->erase(list->conditions->begin() + row);
    {
        // Taking the item can move the selection, which would call Select in the middle of the
        // removal. takeItem also gives up ownership, hence the delete.
        const QSignalBlocker quiet(list->widget);
        delete list->widget->takeItem(row);
    }
    // The same row now holds the next entry. Removing row 2 of three selects row 1, and removing
    // the sole entry gives -1, which empties the fields.
    Select(*list, std::min(row, list->widget->count() - 1));
    onChange_();
}
