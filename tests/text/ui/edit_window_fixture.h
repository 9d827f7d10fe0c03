// The running editor, seen through its active edit window.
#pragma once

#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "support/window/editor_test.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

class EditWindowTest : public EditorTest {
protected:
    // Looked up anew at each call: after Open or a change of view it is another window.
    static CQuenzEV& Window() { return *ActiveEditWindow(); }
    static CabinetForm& Settings() { return g_cabinet.live.form; }
    static std::string Bytes() { return Window().Text().CopyOut({0, Window().Text().Length()}); }

    // Two pixels inside the cell, clear of its borders.
    static QPoint PointIn(Cell cell) { return Window().ColRowToClient(cell) + QPoint(2, 2); }
    // Cells are columns and rows of the view. With equal ends it serves as a plain click, also
    // beyond a row's end; Settle lets the results take effect before anything is checked.
    static void Drag(Cell from, Cell to, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* viewport = Window().viewport();
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, PointIn(from));
        QTest::mouseMove(viewport, PointIn(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, PointIn(to));
        Settle();
    }
    // Above the glyph, where only a background shows.
    static ColorRef BackgroundAt(Cell cell) {
        const QImage image = Window().viewport()->grab().toImage();
        return ToColorRef(image.pixelColor(Window().ColRowToClient(cell) + QPoint(4, 0)));
    }
};
