// The fields in which a key is chosen: Ctrl, Shift and the list of keys.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <optional>

#include "shell/model/key_stroke.h"

class KeyChooser : public QWidget {
public:
    KeyChooser();

    bool IsEmpty() const { return keys_->currentText().isEmpty(); }
    // The first key whose name begins with the entered text.
    std::optional<KeyStroke> Stroke() const;

protected:
    // A focus proxy would make Tab pass over the check boxes.
    void focusInEvent(QFocusEvent*) override { keys_->setFocus(Qt::ShortcutFocusReason); }

private:
    QCheckBox* ctrl_;
    QCheckBox* shift_;
    QComboBox* keys_;
};
