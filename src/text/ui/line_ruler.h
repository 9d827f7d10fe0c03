// The ruler beside the edit window: the rows as ticks or as numbers, and the caret's among them.
// The mouse selects whole rows on it.
#pragma once

#include <QTimer>

#include "text/ui/ruler.h"

class CLineBar : public Ruler {
public:
    CLineBar(CQuenzEV& window, QWidget* view);

    int Width() const;

protected:
    QRect CaretCell() const override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The black line at the right. Ticks stand on the grey line before it.
    int Foot() const { return width() - 1; }
    // Between the left edge and the ticks.
    int NumberRoom() const;
    int TickY(int row) const;
    int RowFromY(int y) const;

    void PaintScale(QPainter& painter, int first, int last) const;
    void PaintLineNumbers(QPainter& painter, int first, int last) const;
    void SelectToPointer();

    QTimer dragTimer_;  // runs during a drag, so that a pointer outside keeps the text scrolling
    int pointerY_ = 0;
};
