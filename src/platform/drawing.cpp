/*
 * Computes the barbs of an arrow in whole pixels, and inverts a rectangle by painting white in XOR
 * mode.
 */
#include "platform/drawing.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

namespace {

QPoint RotatePoint(QPoint point, QPoint centre, double radians) {
    const QPoint d = point - centre;
    return {static_cast<int>(centre.x() + std::cos(radians) * d.x() - std::sin(radians) * d.y()),
            static_cast<int>(centre.y() + std::sin(radians) * d.x() + std::cos(radians) * d.y())};
}

std::array<QPoint, 2> CalcArrowHead(QPoint start, QPoint tip) {
    constexpr int kStraightBarb = 3;
    constexpr double kSlantedBarb = 5;
    const QPoint back = start - tip;
    // Along an axis the barbs need no rotation: from (0, 0) to a tip at (10, 0), `along` is (-3,
    // 0) and the barbs end at (7, -3) and (7, 3). Equal points come here too, which keeps the
    // division below from a length of zero.
    if (back.x() == 0 || back.y() == 0) {
        const int step = back.x() + back.y() < 0 ? -kStraightBarb : kStraightBarb;
        const QPoint along = back.y() == 0 ? QPoint(step, 0) : QPoint(0, step);
        return {tip + along + along.transposed(), tip + along - along.transposed()};
    }
    // With `back` at (30, 40) the length is 50 and the scale 0.1, so `base` lies (3, 4) from the
    // tip, before it is turned 45 degrees to either side.
    const double scale = kSlantedBarb / std::hypot(back.x(), back.y());
    const QPoint base =
        tip + QPoint(static_cast<int>(back.x() * scale), static_cast<int>(back.y() * scale));
    return {RotatePoint(base, tip, std::numbers::pi / 4),
            RotatePoint(base, tip, -std::numbers::pi / 4)};
}

}  // namespace

void DrawArrowLine(QPainter& painter, QPoint start, QPoint tip) {
    const auto [left, right] = CalcArrowHead(start, tip);
    const QLine lines[] = {{start, tip}, {tip, left}, {tip, right}};
    painter.drawLines(lines, std::size(lines));
}

void InvertRect(QPainter& painter, const QRect& rect) {
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(rect, Qt::white);
    // The painter is left in the usual mode, whichever it had before the call.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
