// The Link dialog.
#pragma once

#include <string>
#include <string_view>

#include "htmltags/ui/tag_dialog.h"

// The longest selection that the dialog shows as its linked text.
inline constexpr int kMaxLinkedText = 255;

// Only OK changes `target`; `linkedText` is only shown.
class CLinkDlg : public TagDialog {
public:
    CLinkDlg(std::string& target, std::string_view linkedText);
};
