// The dialogs for the tags of a frame page. Only OK changes their values.
#pragma once

#include <string>

#include "htmltags/model/frame_tags.h"
#include "platform/dialog.h"

class CFrameAreaDlg : public Dialog {
public:
    explicit CFrameAreaDlg(FrameAreaValues& area);
};

class CFrameDlg : public Dialog {
public:
    explicit CFrameDlg(FrameValues& frame);
};

class CFrameTargetDlg : public Dialog {
public:
    explicit CFrameTargetDlg(std::string& target);
};
