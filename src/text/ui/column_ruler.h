// The ruler above the edit window: the columns, the caret's among them, and the wrap column, which
// the mouse can drag.
#pragma once

#include <optional>

#include "text/ui/ruler.h"

class CRulerBar : public Ruler {
public:
    CRulerBar(CQuenzEV& window, QWidget* view);

    static int Height();

protected:
    QRect CaretCell() const override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int WrapColumn() const;
    int TickX(int column) const;
    // It may lie outside the range of wrap columns.
    int ColumnFromPoint(QPoint point) const;
    bool HitTestWrapMarker(QPoint point) const;

    void PaintEdges(QPainter& painter) const;
    void PaintScale(QPainter& painter) const;

    int firstColumn_ = 0;
    std::optional<int> dragColumn_;
};
