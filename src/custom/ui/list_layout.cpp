#include "custom/ui/list_layout.h"

#include <QLabel>

#include "platform/form.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

QLayout* Captioned(const QString& label, QWidget* field) {
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    auto* column = new QVBoxLayout;
    column->addWidget(caption);
    column->addWidget(field, 1);
    return column;
}

ButtonColumn::ButtonColumn() {
    // Level with the list, below its caption.
    addWidget(new QLabel);
    addStretch();
}

QPushButton* ButtonColumn::Add(const Phrase& text, std::function<void()> onClick) {
    auto* button = new QPushButton(Tr(text));
    connect(button, &QPushButton::clicked, button, std::move(onClick));
    insertWidget(count() - 1, button);
    return button;
}

QLayout* SideBySide(std::initializer_list<QLayout*> parts) {
    auto* row = new QHBoxLayout;
    for (QLayout* part : parts) row->addLayout(part, dynamic_cast<ButtonColumn*>(part) ? 0 : 1);
    return row;
}

bool RefuseWithBeep(QWidget* field) {
    Beep();
    return RefuseField(field);
}
