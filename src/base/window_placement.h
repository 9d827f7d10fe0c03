// Where a window stands and how it is shown, as the settings file and cabinets store it.
#pragma once

enum class ShowCommand : int { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3 };

struct WindowPlacement {
    static constexpr unsigned kRestoreToMaximized = 2;

    unsigned flags = 0;
    ShowCommand show = ShowCommand::Normal;  // a stored value may be any number
    int minimizedX = -1;
    int minimizedY = -1;
    int maximizedX = -1;
    int maximizedY = -1;
    // The window's rectangle while it is neither minimised nor maximised.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const WindowPlacement&) const = default;
};
