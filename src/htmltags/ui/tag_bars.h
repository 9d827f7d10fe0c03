// The Tag menu and the two tag toolbars, which show exactly while an HTML document is active.
#pragma once

#include <QObject>
#include <optional>

#include "htmltags/model/tag_bar_layout.h"

class CMainFrame;
class QToolBar;
class View;

// Belongs to the frame. The toolbars are made when they are first needed.
class TagBars : public QObject {
public:
    explicit TagBars(CMainFrame& frame);

private:
    void Follow(const View* active);
    void DockTagBars();
    void NoteLayout();
    void RecordTagBarLayout();

    CMainFrame& frame_;
    QToolBar* first_ = nullptr;
    QToolBar* second_ = nullptr;
    bool shown_ = false;
    std::optional<TagBarLayout> lastSeen_;  // hidden bars have no place to read it from
};
