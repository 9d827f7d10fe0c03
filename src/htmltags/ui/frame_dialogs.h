// The dialogs for the tags of a frame page. Only OK changes their values.
#pragma once

#include <string>

#include "htmltags/model/frame_tags.h"
#include "htmltags/ui/tag_dialog.h"

class CFrameAreaDlg : public TagDialog {
public:
    explicit CFrameAreaDlg(FrameAreaValues& area);
};

class CFrameDlg : public TagDialog {
public:
    explicit CFrameDlg(FrameValues& frame);
};

class CFrameTargetDlg : public TagDialog {
public:
    explicit CFrameTargetDlg(std::string& target);
};
