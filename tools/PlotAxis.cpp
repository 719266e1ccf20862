#include "PlotAxis.h"

#include <algorithm>
#include <cmath>

namespace dimmerlin {

double TickStep(double span, int count) {
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    return 10 * power;
}

PlotAxis SweepAxis(int lowest, int highest, int intervals) {
    if (lowest == highest) {
        return {lowest - 0.5, highest + 0.5, {lowest}};
    }
    PlotAxis axis{static_cast<double>(lowest), static_cast<double>(highest), {}};
    // The inputs are whole numbers, and so are their ticks.
    const int step =
        std::max(1, static_cast<int>(std::lround(TickStep(highest - lowest, intervals))));
    // The first multiple of the step at or above the lowest value; the values are never
    // negative, but the rounding is written for either sign.
    int tick = lowest >= 0 ? (lowest + step - 1) / step * step : -(-lowest / step * step);
    for (; tick <= highest; tick += step) {
        axis.Ticks.push_back(tick);
    }
    return axis;
}

} // namespace dimmerlin
