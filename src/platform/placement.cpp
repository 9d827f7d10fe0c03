/*
 * Converts between a window's state and a stored placement, whose right and bottom edges lie one
 * past the last pixel, unlike those of QRect.
 */
#include "platform/placement.h"

#include <QWidget>
#include <algorithm>
#include <cstdint>

WindowPlacement PlacementOf(const QWidget& window, const QRect& normalGeometry) {
    return {.show = window.isMinimized()   ? ShowCommand::Minimized
                    : window.isMaximized() ? ShowCommand::Maximized
                                           : ShowCommand::Normal,
            .left = normalGeometry.x(),
            .top = normalGeometry.y(),
            .right = normalGeometry.x() + normalGeometry.width(),
            .bottom = normalGeometry.y() + normalGeometry.height()};
}

std::optional<QRect> NormalRect(const WindowPlacement& placement, const QRect& area) {
    constexpr int kGrip = 40;
    // Subtracts in 64 bits, as stored edges far apart could overflow an int. Reversed edges give
    // 0, and so no rectangle.
    const auto extent = [](std::int64_t from, std::int64_t to, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(to - from, 0, limit));
    };
    const QSize size(extent(placement.left, placement.right, area.width()),
                     extent(placement.top, placement.bottom, area.height()));
    if (size.isEmpty()) return std::nullopt;
    // At least 40 pixels stay inside at either side. In an area 1920 wide from 0, a window 800
    // wide stored at 3000 moves to 1879, and one at -2000 to -760. The top never goes above the
    // area, which keeps the title bar in reach.
    const int x = std::max(std::min(placement.left, area.right() - kGrip),
                           area.left() + kGrip - size.width());
    const int y = std::max(std::min(placement.top, area.bottom() - kGrip), area.top());
    return QRect({x, y}, size);
}
