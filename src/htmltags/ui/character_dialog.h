// The Character dialog: size, colour and style, with a live sample.
#pragma once

#include <utility>
#include <vector>

#include "htmltags/model/character_tags.h"
#include "platform/dialog.h"

class CharacterSample;

// Only OK changes `values`.
class CCharacterDlg : public Dialog {
public:
    explicit CCharacterDlg(CharacterValues& values);

private:
    void AddSize(Form& form);
    void AddColor(Form& form);
    void AddStyle(Form& form, const QString& label, Tristate& state, Tristate* excluded = nullptr);
    void ShowValues();

    CharacterValues edited_;
    std::vector<std::pair<QCheckBox*, const Tristate*>> styles_;
    ColorButton* colorButton_ = nullptr;
    QLineEdit* colorValue_ = nullptr;
    CharacterSample* sample_ = nullptr;
};
