// The main toolbar, whose buttons the user arranges.
#pragma once

#include "platform/command_widgets.h"
#include "shell/ui/find_box.h"

class QWidgetAction;

class CMainToolBar : public CommandToolBar {
    Q_OBJECT

public:
    explicit CMainToolBar(QWidget* parent);

    CFindBoxCombo& FindBox() const { return *findBox_; }

    // Builds the buttons from the layout of `g_customizeData`.
    void Rebuild();
    // Names the buttons of the user tools and of the frequently used directories after them.
    void UpdateToolTips();

private:
    CFindBoxCombo* findBox_;
    QWidgetAction* findBoxSlot_;
};
