// The user guide's topics for windows, beside those of commands and dialogs (`HelpContext`).
#pragma once

inline constexpr int kEditWindowHelp = 0x20003;
inline constexpr int kVisualEditorHelp = 0x20004;
inline constexpr int kHexViewHelp = 0x20005;
