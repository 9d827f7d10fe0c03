#include "custom/ui/key_chooser.h"

#include <QHBoxLayout>

KeyChooser::KeyChooser()
    : ctrl_(new QCheckBox("[Ctr&l]", this)),
      shift_(new QCheckBox("[&Shift]", this)),
      keys_(new QComboBox(this)) {
    keys_->setEditable(true);
    keys_->setInsertPolicy(QComboBox::NoInsert);
    keys_->setCompleter(nullptr);
    for (const char key : g_keyCodeList) keys_->addItem(QString::fromStdString(GetKeyName(key)));
    keys_->setCurrentIndex(-1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ctrl_);
    row->addWidget(shift_);
    row->addWidget(keys_, 1);
}

std::optional<KeyStroke> KeyChooser::Stroke() const {
    const int index = IsEmpty() ? -1 : keys_->findText(keys_->currentText(), Qt::MatchStartsWith);
    if (index < 0) return std::nullopt;
    return KeyStroke{static_cast<KeyCode>(g_keyCodeList[index]),
                     ModifiersOf(ctrl_->isChecked(), shift_->isChecked())};
}
