// Lengths are kept in tenths of a millimetre and font sizes in points. These conversions to and
// from device units truncate toward zero at each step.
#pragma once

// A scale applied to device units.
struct Zoom {
    int numerator = 1;
    int denominator = 1;
};

int TenthMmToDevice(int pixelsPerInch, int value, Zoom zoom = {});
int DeviceToTenthMm(int pixelsPerInch, int value, Zoom zoom = {});
int PointsToDevice(int pixelsPerInch, int value, Zoom zoom = {});
int DeviceToPoints(int pixelsPerInch, int value, Zoom zoom = {});
int HundredthInchToTenthMm(int value);

// Like `DeviceToTenthMm`, but corrected so that converting back gives `pixels` again if it can.
int PixelsToTenthMm(int pixelsPerInch, int pixels, Zoom zoom = {});

// The screen's resolution, read when the main frame is created.
inline int g_screenPixelsPerInchX = 96;
inline int g_screenPixelsPerInchY = 96;
