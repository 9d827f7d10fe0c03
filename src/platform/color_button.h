// Choosing a colour.
#pragma once

#include <QPushButton>
#include <optional>

#include "base/color.h"

class QPainter;

// The colour dialog with the user's 16 custom colours, which only OK keeps. Nothing for Cancel.
std::optional<ColorRef> ChooseColorDlg(ColorRef current);

// Shows a colour beside a drop-down arrow, and opens the colour dialog when it is pressed.
class ColorButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColorButton(ColorRef color, QWidget* parent = nullptr);

    // Choosing a colour leaves bit 31 as it is.
    ColorRef Color() const { return color_; }
    void SetColor(ColorRef color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void ColorChosen(ColorRef color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose();
    void DrawDropArrow(QPainter& painter, const QRect& area, int scrollBarWidth) const;

    ColorRef color_;
};
