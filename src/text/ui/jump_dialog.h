// Asks for a line of a text, or for an offset of the hex view.
#pragma once

#include <string>

#include "platform/dialog.h"

class CJumpDialog : public Dialog {
public:
    enum class Mode { Line, Offset };

    // The dialog opens with `text`, and OK leaves the new text there.
    CJumpDialog(Mode mode, std::string& text);

    // After OK: the line's index from 0, or the offset. Either may be negative or too large.
    int Target() const { return target_; }

private:
    int target_ = 0;
};
