/*
 * Checks SweepAxis against a table of swept ranges: each case gives the lowest and highest whole
 * values and the wanted number of intervals, and expects the axis ends and the tick list exactly.
 */
#include "PlotAxis.h"

#include <gtest/gtest.h>

#include <vector>

namespace dimmerlin {
namespace {

struct AxisCase {
    int Lowest, Highest, Intervals;
    double Low, High;
    std::vector<int> Ticks;
};

TEST(PlotAxisTest, TicksAreWholeNumbersWithinTheSweptValues) {
    // A single value gets ends half a unit either side of it; otherwise the ends are the values
    // themselves, and only multiples of the step inside them become ticks, so 5..300 with 3
    // intervals keeps just 100, 200 and 300.
    const AxisCase cases[] = {
        // One value: once an axis from -1 to 1 for w2l=0:0:1, a half-width of -1 on it.
        {0, 0, 8, -0.5, 0.5, {0}},
        {100, 100, 8, 99.5, 100.5, {100}},
        {0, 300, 8, 0, 300, {0, 50, 100, 150, 200, 250, 300}},
        {5, 300, 3, 5, 300, {100, 200, 300}},
        {7, 9, 8, 7, 9, {7, 8, 9}},
        {0, 100, 40, 0, 100, {0,  5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                              55, 60, 65, 70, 75, 80, 85, 90, 95, 100}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Lowest << ".." << c.Highest);
        const PlotAxis axis = SweepAxis(c.Lowest, c.Highest, c.Intervals);
        EXPECT_DOUBLE_EQ(axis.Low, c.Low);
        EXPECT_DOUBLE_EQ(axis.High, c.High);
        EXPECT_EQ(axis.Ticks, c.Ticks);
    }
}

} // namespace
} // namespace dimmerlin
