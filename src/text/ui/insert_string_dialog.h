// Asks for the template that the command String inserts, and for its place.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "text/model/insert_string.h"

class QListWidget;

class CInsertStringDlg : public Dialog {
public:
    explicit CInsertStringDlg(const StringInsertion& initial);

    StringInsertion Insertion() const { return {InsertionPosition{position_}, text_}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InsertCurrentCode();

    std::string text_;
    int position_;
    QLineEdit* edit_ = nullptr;
    QListWidget* list_ = nullptr;
    // The field drops its selection when the list takes the focus.
    TextRange lostSelection_;
};
