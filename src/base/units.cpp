/*
 * Turns lengths and font sizes into device units and back by chaining one saturating
 * multiply-and-divide step. Towards the device, the resolution is applied first and the zoom
 * second. Resolutions and both parts of a zoom serve as divisors, so none of them may be zero.
 */
#include "base/units.h"

#include <algorithm>
#include <cstdint>

#include "base/range.h"

namespace {

constexpr int kTenthMmPerInch = 254;
constexpr int kPointsPerInch = 72;

// Stored values can be anything, so the product saturates instead of overflowing.
int Scale(int value, int multiplier, int divisor) {
    const std::int64_t scaled = std::int64_t{value} * multiplier / divisor;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, kAnyValue.min, kAnyValue.max));
}

int ZoomIn(int value, Zoom zoom) {
    return Scale(value, zoom.numerator, zoom.denominator);
}

int ZoomOut(int value, Zoom zoom) {
    return Scale(value, zoom.denominator, zoom.numerator);
}

}  // namespace

int TenthMmToDevice(int pixelsPerInch, int value, Zoom zoom) {
    return ZoomIn(Scale(value, pixelsPerInch, kTenthMmPerInch), zoom);
}

int DeviceToTenthMm(int pixelsPerInch, int value, Zoom zoom) {
    return Scale(ZoomOut(value, zoom), kTenthMmPerInch, pixelsPerInch);
}

int PointsToDevice(int pixelsPerInch, int value, Zoom zoom) {
    return ZoomIn(Scale(value, pixelsPerInch, kPointsPerInch), zoom);
}

int DeviceToPoints(int pixelsPerInch, int value, Zoom zoom) {
    // The zoom comes out last here, unlike in `DeviceToTenthMm`; as both steps truncate, swapping
    // them can change the result.
    return ZoomOut(Scale(value, kPointsPerInch, pixelsPerInch), zoom);
}

int HundredthInchToTenthMm(int value) {
    return Scale(value, kTenthMmPerInch, 100);
}

int PixelsToTenthMm(int pixelsPerInch, int pixels, Zoom zoom) {
    constexpr int kMaxCorrections = 10;
    // At 96 pixels per inch, 10 pixels give 2540 / 96 = 26, which converts back to 9; one
    // correction makes it 27, which gives 10.
    int length = DeviceToTenthMm(pixelsPerInch, pixels, zoom);
    // The bound ends the search when no length converts back to `pixels`.
    for (int i = 0; i < kMaxCorrections; ++i) {
        const int back = TenthMmToDevice(pixelsPerInch, length, zoom);
        if (back == pixels) break;
        length += back < pixels ? 1 : -1;
    }
    return length;
}
