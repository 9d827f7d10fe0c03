// What the column ruler and the line ruler share: they follow an edit window, and draw the same
// ticks and numbers.
#pragma once

#include <QFont>
#include <QWidget>
#include <limits>

#include "base/color.h"

class CQuenzEV;

class Ruler : public QWidget {
protected:
    // Both are children of `view`.
    Ruler(CQuenzEV& window, QWidget* view);

    CQuenzEV& Window() const { return window_; }
    // The top left corner of the first visible cell, in this ruler's coordinates.
    QPoint Origin() const;

    // The mark that shows where the caret is.
    virtual QRect CaretCell() const = 0;
    void PaintCaretCell(QPainter& painter, ColorRef color);

    static int LongTick();
    static int ShortTick();
    // Every tenth tick is long, and every fifth between them of a medium length.
    static int TickLength(int index);

    int NumberAscent() const { return numberAscent_; }
    // Draws from the top left corner, squeezed into `room` pixels when it is wider.
    void DrawNumber(QPainter& painter, QPoint corner, int number,
                    int room = std::numeric_limits<int>::max()) const;
    // The room to leave for a number, which has `allowance` more in a font with wide digits.
    int NumberWidth(int number, int allowance) const;

private:
    void FollowCaret();

    CQuenzEV& window_;
    QFont numberFont_;
    QFontMetrics numberMetrics_;
    int numberAscent_;
    bool wideDigits_;
    QRect paintedCaretCell_;
};
