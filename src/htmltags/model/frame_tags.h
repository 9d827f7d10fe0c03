// Frame pages: the values of their dialogs, and their tags.
#pragma once

#include <string>

#include "htmltags/model/markup.h"

struct FrameAreaValues {
    int direction = 0;  // of the split: vertical, horizontal
    std::string splitList;
};

// Margins of 0 are not written.
struct FrameValues {
    std::string source;
    std::string name;
    int marginWidth = 0;
    int marginHeight = 0;
    int scrolling = 0;  // normal, auto, yes, no
    bool noResize = false;
};

struct CFrameTagBuilder {
    FrameAreaValues area;
    FrameValues frame;
    std::string baseTarget;

    TagPair BuildFramesetTags() const;
    TagPair BuildFrameTag() const;
    static TagPair BuildNoframeTags();
    TagPair BuildTargetTag() const;
};

inline CFrameTagBuilder g_frameTag;
