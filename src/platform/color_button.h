// Choosing a colour.
#pragma once

#include <QPushButton>
#include <optional>

#include "base/color.h"

// The colour dialog with the user's 16 custom colours, which only OK keeps. Nothing for Cancel.
std::optional<ColorRef> ChooseColorDlg(ColorRef current);

// Shows a colour beside a drop-down arrow, and opens the colour dialog when it is pressed.
class ColorButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColorButton(ColorRef color, QWidget* parent = nullptr);

    ColorRef Color() const;
    void SetColor(ColorRef color);

signals:
    void ColorChosen(ColorRef color);
};
