#pragma once

#include <vector>

namespace dimmerlin {

// A tick spacing of 1, 2 or 5 times a power of ten that gives about `count` intervals over a
// positive span.
double TickStep(double span, int count);

// The horizontal axis of a sweep's plot: the span it shows and its ticks, whole numbers within
// the swept values. A single value stands in the middle of a span of one, with its own tick
// alone, so that the axis never shows a value outside the sweep (an axis from -1 to 1 for
// w2l=0:0:1 showed a lamp half-width of -1).
struct PlotAxis {
    double Low;
    double High;
    std::vector<int> Ticks;
};

// The axis for the swept values lowest..highest (lowest <= highest), with about `intervals`
// intervals between ticks.
PlotAxis SweepAxis(int lowest, int highest, int intervals);

} // namespace dimmerlin
