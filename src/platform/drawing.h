// Small figures that several windows draw.
#pragma once

#include <QPoint>

class QPainter;

// A line in the painter's pen, with two barbs at `tip`.
void DrawArrowLine(QPainter& painter, QPoint start, QPoint tip);
