/*
 * Builds the marks of a ruler by stepping from 0 in ticks of a graduation until a position passes
 * the length. Both rulers share the loop and differ only in the graduation for plain millimetres;
 * the other two kinds look the same across and down.
 */
#include "htmlvisual/model/ruler_scale.h"

#include "base/units.h"

namespace {

// How many millimetres, or eighths of an inch, lie between the marks of each sort.
struct Graduation {
    int tick;
    int medium;
    int large;
    int number;
};

constexpr int kEighthsPerInch = 8;
constexpr Graduation kInches{1, 4, kEighthsPerInch, kEighthsPerInch};
constexpr Graduation kFine{2, 10, 10, 10};
constexpr Graduation kAcross{5, 10, 10, 10};
constexpr Graduation kDown{10, 50, 100, 50};

std::vector<HtwTick> BuildScale(ScaleKind kind, const Graduation& coarse, int length) {
    const bool inches = kind == ScaleKind::Inches;
    const Graduation& every = inches                               ? kInches
                              : kind == ScaleKind::FineMillimetres ? kFine
                                                                   : coarse;
    std::vector<HtwTick> ticks;
    for (int n = 0;; n += every.tick) {
        // Eighths go through whole hundredths of an inch, so the mark at n = 3 is computed from
        // 300 / 8 = 37.
        HtwTick tick{inches ? HundredthInchToTenthMm(n * 100 / kEighthsPerInch) : n * 10};
        if (tick.position > length) return ticks;
        // The later test wins, so a mark that is both medium and large comes out long.
        if (n % every.medium == 0) tick.size = TickSize::Medium;
        if (n % every.large == 0) tick.size = TickSize::Long;
        if (n % every.number == 0) tick.number = inches ? n / kEighthsPerInch : n;
        ticks.push_back(tick);
    }
}

}  // namespace

std::vector<HtwTick> HorizontalScale(ScaleKind kind, int length) {
    return BuildScale(kind, kAcross, length);
}

std::vector<HtwTick> VerticalScale(ScaleKind kind, int length) {
    return BuildScale(kind, kDown, length);
}
