// The Link dialog.
#pragma once

#include <string>
#include <string_view>

#include "platform/dialog.h"

// The longest selection that the dialog shows as its linked text.
inline constexpr int kMaxLinkedText = 255;

// Only OK changes `target`; `linkedText` is only shown.
class CLinkDlg : public Dialog {
public:
    CLinkDlg(std::string& target, std::string_view linkedText,
             FieldBytes bytes = FieldBytes::DocumentText);
};
