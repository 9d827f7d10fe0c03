/*
 * Lets the user pick a colour, either through the dialog function alone or through a button that
 * shows its current colour and opens that dialog when clicked. The custom colours live in
 * g_customColors and are copied into Qt's dialog before it opens and back after OK. A choice made
 * through the button goes to SetColor() and is then announced by ColorChosen, while a plain
 * SetColor() call just repaints.
 */
#include "platform/color_button.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <iterator>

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
    constexpr int kInset = 4;
    constexpr int kArrowGap = 2;
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);

    // The arrow takes the width of a scroll bar at the right, where the button is wide enough.
    QRect swatch = rect();
    if (swatch.width() > kInset && swatch.height() > kInset)
        swatch.adjust(kInset, kInset, -kInset, -kInset);
    const int arrowWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The arrow appears only if more than half the swatch is left for the colour. With a swatch
    // from x = 4, 64 wide, and a scroll bar of 16, the arrow starts at 4 + 64 - 2 - 16 = 50 and
    // the swatch ends at 49.
    if (2 * arrowWidth < swatch.width() && swatch.width() > 2 * kInset) {
        const QRect arrow(swatch.left() + swatch.width() - kArrowGap - arrowWidth, swatch.top(),
                          arrowWidth, swatch.height());
        DrawDropArrow(painter, arrow, arrowWidth);
        swatch.setRight(arrow.left() - 1);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setBrush(isEnabled() ? QBrush(ToQColor(color_)) : palette().button());
    // The outline is drawn one pixel beyond the rectangle's width and height, so both are reduced
    // by one to stay inside.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

void ColorButton::DrawDropArrow(QPainter& painter, const QRect& area, int scrollBarWidth) const {
    // A third of the scroll bar's width, rounded down to an even number: 16 gives 5, then 4.
    const int size = scrollBarWidth / 3 - scrollBarWidth / 3 % 2;
    if (size + 4 >= area.width() || size >= area.height()) return;
    painter.setPen(palette().color(QPalette::Dark));
    // A dark line with a light one beside it makes an engraved divider between colour and arrow.
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(area.topLeft() + QPoint(1, 0), area.bottomLeft() + QPoint(1, 0));

    const int x = std::max(area.left() + (area.width() - 2) / 2 - (size + 2) / 2 + 2, 0);
    const int y = std::max(area.top() + area.height() / 2 - size / 2, 0);
    const QPoint corners[] = {{x, y}, {x + (size + 2) / 2, y + size}, {x + size + 3, y}};
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setBrush(palette().color(QPalette::ButtonText));
    painter.drawPolygon(corners, static_cast<int>(std::size(corners)));
}

void ColorButton::Choose() {
    if (const std::optional<ColorRef> chosen = ChooseColorDlg(color_)) {
        // The dialog's result is merged with the old bit, which would otherwise be lost with the
        // old value.
        SetColor(*chosen | (color_ & kColorSetBit));
        emit ColorChosen(color_);
    }
}
