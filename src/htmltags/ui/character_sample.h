// The sample text of the Character dialog.
#pragma once

#include <QWidget>

#include "htmltags/model/character_tags.h"

// Works from its own copy of the values, so a later change to the caller's object appears only
// after another call of Show, which also asks for the repaint.
class CharacterSample : public QWidget {
public:
    explicit CharacterSample(QWidget* parent);

    void Show(const CharacterValues& values);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ListedColor(int index) const;
    void PaintHatch(QPainter& painter, const QRect& rect) const;
    void PaintUnderline(QPainter& painter, const QRect& text) const;

    CharacterValues values_;
};
