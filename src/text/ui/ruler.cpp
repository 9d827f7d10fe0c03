#include "text/ui/ruler.h"

#include <QPainter>

#include "base/units.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "shell/model/settings.h"
#include "text/ui/edit_window.h"

namespace {

constexpr int kNumberPoints = 7;
// In 0.1 mm.
constexpr int kLongTick = 35;
constexpr int kMediumTick = 25;
constexpr int kShortTick = 15;

}  // namespace

Ruler::Ruler(CQuenzEV& window, QWidget* view)
    : QWidget(view),
      window_(window),
      numberFont_(CreateTableFont(TableFace::Arial, kNumberPoints)) {
    const QFontMetrics metrics(numberFont_);
    numberAscent_ = metrics.ascent();
    averageWidth_ = metrics.averageCharWidth();
    wideDigits_ = metrics.horizontalAdvance("50") > 2 * averageWidth_;

    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    connect(&window, &CQuenzEV::CaretMoved, this, &Ruler::FollowCaret);
}

QPoint Ruler::Origin() const {
    const QPoint corner = window_.ColRowToClient({window_.FirstColumn(), window_.TopRow()});
    return mapFromParent(window_.viewport()->mapTo(parentWidget(), corner));
}

void Ruler::FollowCaret() {
    const QRect cell = CaretCell();
    if (cell == paintedCaretCell_) return;
    update(paintedCaretCell_);
    update(cell);
}

void Ruler::PaintCaretCell(QPainter& painter, ColorRef color) {
    paintedCaretCell_ = CaretCell();
    painter.fillRect(paintedCaretCell_, ToQColor(color));
}

int Ruler::LongTick() {
    return TickLength(0);
}

int Ruler::ShortTick() {
    return TickLength(1);
}

int Ruler::TickLength(int index) {
    const int length = index % 10 == 0 ? kLongTick : index % 5 == 0 ? kMediumTick : kShortTick;
    return TenthMmToDevice(g_screenPixelsPerInchY, length);
}

void Ruler::DrawNumber(QPainter& painter, QPoint corner, int number) const {
    // Laying text out is the costly part of a paint, and a moving caret exposes little.
    const QRect room(corner, QSize(2 * NumberWidth(number, 0), 2 * numberAscent_));
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(room)) return;
    painter.setFont(numberFont_);
    painter.setPen(ToQColor(kBlack));
    painter.drawText(corner + QPoint(0, numberAscent_), QString::number(number));
}

int Ruler::NumberWidth(int number, int allowance) const {
    const auto digits = static_cast<int>(std::to_string(number).size());
    return digits * averageWidth_ + (wideDigits_ && !g_rulerFontFlag ? allowance : 0);
}
