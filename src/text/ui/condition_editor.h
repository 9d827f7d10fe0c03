// The lists of conditions on a page of the Extract Lines sheet, with the fields that add to them.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "text/model/extract_settings.h"

class QListWidget;

// At most one of its lists has a selection. It changes the conditions at once, not at OK.
class ConditionEditor : public QObject {
public:
    enum class LineCount { Asked, Unused };

    // Adds the String field. `onChange` is called after each addition or removal.
    ConditionEditor(Form form, std::function<void()> onChange);

    // The caller gives the label its text.
    QLabel* AddList(ExtractConditions& conditions);
    // The last step: the number fields and the buttons.
    void AddControls(LineCount lineCount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct List {
        QListWidget* widget;
        ExtractConditions* conditions;
    };

    CNumEdit* AddNumber(const QString& label, Range range);
    const List* SelectedList() const;
    void Select(const List& list, int row);
    void ShowCondition(const ExtractCondition& condition);
    std::optional<ExtractCondition> EnteredCondition() const;
    void OnAdd();
    void OnDelete();

    Form form_;
    std::function<void()> onChange_;
    std::vector<List> lists_;
    std::string shownText_;  // the bytes that the String field was last given
    QLineEdit* text_;
    CNumEdit* position_ = nullptr;
    CNumEdit* lineCount_ = nullptr;
};
