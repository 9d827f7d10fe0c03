// The toolbar's field for a search text, with the earlier ones as its list.
#pragma once

#include <QComboBox>
#include <string>

#include "base/code_page.h"

// Enter searches downward and keeps the focus here; Escape gives it back to the text.
class CFindBoxCombo : public QComboBox {
    Q_OBJECT

public:
    explicit CFindBoxCombo(QWidget* parent);

    // In code-page bytes.
    std::string Text() const;
    // Lists the find history and shows its newest entry.
    void FillHistory();
    // Lists it again if the bytes are now read in another code page.
    void FollowCodePage();
    // Takes the focus, with its text selected. Beeps when the box is not shown.
    void TakeFocus();

signals:
    void Escaped();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CodePage listedIn_ = ActiveCodePage();
};
