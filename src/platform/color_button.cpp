#include "platform/color_button.h"

#include <QColorDialog>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/messages.h"
#include "platform/qt_text.h"

std::optional<ColorRef> ChooseColorDlg(ColorRef current) {
    const int count = static_cast<int>(g_customColors.size());
    for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, ToQColor(g_customColors[i]));

    QColorDialog dialog(DialogOwner());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(Tr("Color", "色の設定"));
    dialog.setCurrentColor(ToQColor(current));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    for (int i = 0; i < count; ++i) g_customColors[i] = ToColorRef(QColorDialog::customColor(i));
    return ToColorRef(dialog.selectedColor());
}

ColorButton::ColorButton(ColorRef color, QWidget* parent) : QPushButton(parent), color_(color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &ColorButton::Choose);
}

void ColorButton::SetColor(ColorRef color) {
    color_ = color;
    update();
}

QSize ColorButton::sizeHint() const {
    const int height = QPushButton::sizeHint().height();
    return {3 * height, height};
}

void ColorButton::paintEvent(QPaintEvent*) {
    constexpr int kInset = 5;
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);

    // No drop-down arrow: the button opens a dialog, not a list.
    const QRect swatch = rect().adjusted(kInset, kInset, -kInset - 1, -kInset - 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setBrush(isEnabled() ? QBrush(ToQColor(color_)) : palette().button());
    painter.drawRect(swatch);
}

void ColorButton::Choose() {
    if (const std::optional<ColorRef> chosen = ChooseColorDlg(color_)) {
        SetColor(*chosen | (color_ & kColorSetBit));
        emit ColorChosen(color_);
    }
}
