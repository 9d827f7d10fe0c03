// Lists with their captions and buttons, as the sheets arrange them.
#pragma once

#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "base/language.h"

inline constexpr Phrase kDeleteButton{"&Delete", "削除(&D)"};
inline constexpr Phrase kMoveUpButton{"Move &Up", "上へ(&U)"};
inline constexpr Phrase kMoveDownButton{"Move Do&wn", "下へ(&W)"};
inline constexpr Phrase kInitializeButton{"&Initialize", "初期化(&I)"};

// A list or another large field below its label.
QLayout* Captioned(const QString& label, QWidget* field);

// Buttons above one another, beside a captioned list.
class ButtonColumn : public QVBoxLayout {
public:
    ButtonColumn();

    QPushButton* Add(const Phrase& text, std::function<void()> onClick);
};

// The parts side by side. The buttons among them take no more width than they need.
QLayout* SideBySide(std::initializer_list<QLayout*> parts);

// Beeps and gives the field the focus. Returns false, for a check to return.
bool RefuseWithBeep(QWidget* field);
