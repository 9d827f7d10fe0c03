// Small figures that several windows draw.
#pragma once

#include <QRect>

class QPainter;

// A line in the painter's pen, with two barbs at `tip`.
void DrawArrowLine(QPainter& painter, QPoint start, QPoint tip);

// Inverts what has been painted there in this paint event.
void InvertRect(QPainter& painter, const QRect& rect);
