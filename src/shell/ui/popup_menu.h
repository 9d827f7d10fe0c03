// The right-button menu of the text windows.
#pragma once

#include <QPoint>

// Shows the commands of `g_popupMenuList` at a point of the screen; the chosen one takes the usual
// route. It does not wait for the choice.
void TrackPopupMenu(QPoint screenPoint);
