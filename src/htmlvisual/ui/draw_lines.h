// Draws the lines of a visual page, for the screen and for the printer.
#pragma once

#include <span>

#include "htmlvisual/ui/document.h"

class QPainter;

// Paper shows no Enter and Tab marks, and links in their own colour.
enum class Medium { Screen, Paper };

// The painter has the page's coordinates; the lines are those that `measure` made.
void DrawLines(QPainter& painter, const CHtwDoc& document, const LineMeasure& measure,
               std::span<const HtwLine> lines, Medium medium);
