// Stored window placements and Qt's windows.
#pragma once

#include <QRect>
#include <optional>

#include "base/window_placement.h"

class QWidget;

WindowPlacement PlacementOf(const QWidget& window, const QRect& normalGeometry);

// The stored rectangle, cut to the size of `area` and moved so that the user can reach it there.
// Nothing when it is empty.
std::optional<QRect> NormalRect(const WindowPlacement& placement, const QRect& area);
