// The shadings and underlines of formatted characters. Kinds are those of `SampleStyle`; any other
// number draws nothing.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

void DrawShading(QPainter& painter, const QRect& area, int kind, const QColor& color);

// Near the bottom of `text`; a strike-through runs at `strikeY` instead.
void DrawUnderline(QPainter& painter, const QRect& text, int kind, const QColor& color,
                   int strikeY);
