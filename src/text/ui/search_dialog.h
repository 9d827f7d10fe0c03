// The modeless Find and Replace dialog. It only asks: whoever opened it does the searching.
#pragma once

#include <QDialog>

#include "text/model/search_requests.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

// It deletes itself when it closes, so keep it in a `QPointer`.
class CSearchDialog : public QDialog {
    Q_OBJECT

public:
    enum class Kind { Find, Replace };
    enum class Style {
        Full,   // with the histories of `g_findContext`, Regular Expression and Help
        Plain,  // without them
    };

    // Its fields start as `start` has them. It goes with `owner`. The caller shows it.
    CSearchDialog(QWidget* owner, Kind kind, Style style, const SearchRequest& start);

    Kind GetKind() const { return kind_; }
    // Lists the histories again, leaving the texts as they are.
    void RefreshHistories();

    void done(int result) override;

signals:
    // A text longer than `kMaxFindLength` reads as empty. The Replace dialog always searches down.
    // `SearchAction::Close` comes last, unless the dialog is deleted with its owner.
    void Requested(const SearchRequest& request);

private:
    void Request(SearchAction action);

    Kind kind_;
    Style style_;
    bool widthDistinction_;
    QComboBox* find_ = nullptr;
    QComboBox* replace_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* regularExpression_ = nullptr;
    QRadioButton* up_ = nullptr;
};
