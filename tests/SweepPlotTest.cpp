// The sweep's line chart, painted over the raster canvas as the tool paints it.

#include "SweepPlot.h"
#include "ShadowReport.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace dimmerlin {
namespace {

// One scene for each ds from `from` to `to` by `step`, the other inputs as given.
std::vector<MeasuredScene> DsSweep(int from, int to, int step, int dl, int w2l) {
    std::vector<MeasuredScene> scenes;
    for (int ds = from; step > 0 ? ds <= to : ds >= to; ds += step) {
        scenes.push_back(MeasureScene(SceneInputs(ds, dl, w2l)));
    }
    return scenes;
}

TBitmap Plot(const std::vector<MeasuredScene>& scenes, int width, int height) {
    TBitmap bitmap(width, height);
    TCanvas canvas(bitmap);
    PaintSweepPlot(canvas, scenes, SceneInput::Ds);
    return bitmap;
}

int CountOf(const TBitmap& bitmap, TColor colour) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        count += static_cast<int>(
            std::count(bitmap.Row(y), bitmap.Row(y) + bitmap.Width(), PixelFromColor(colour)));
    }
    return count;
}

TEST(SweepPlotTest, DrawsTheThreeLinesInTheirColours) {
    const TBitmap plot = Plot(DsSweep(0, 300, 10, 150, 50), 800, 500);
    EXPECT_GT(CountOf(plot, 0x1E1EC8), 500) << "the shadow, red";
    EXPECT_GT(CountOf(plot, 0xC85A28), 500) << "the penumbra, blue";
    EXPECT_GT(CountOf(plot, clBlack), 500) << "the umbra, the axes and the words";
}

TEST(SweepPlotTest, ValuesRunLeftToRightWhicheverWayTheSweepStepped) {
    const TBitmap upward = Plot(DsSweep(0, 300, 10, 150, 50), 640, 400);
    const TBitmap downward = Plot(DsSweep(300, 0, -10, 150, 50), 640, 400);
    EXPECT_TRUE(upward == downward);
}

// At the smallest size the x axis's title was cut off at both ends ("...distance from the plate
// to the scree"): the columns it inks must span its whole width, inside the picture.
TEST(SweepPlotTest, TheAxisTitleFitsAtTheSmallestSize) {
    // The widest numbers on the y axis (up to 20000) leave the plot its narrowest.
    const TBitmap plot = Plot(DsSweep(0, 300, 10, 5, 100), 320, 200);
    const int titleWidth = Canvas::TextWidth("ds: distance from the plate to the screen");
    // The title's line, below the ticks' numbers.
    int left = plot.Width(), right = -1;
    for (int y = plot.Height() - Canvas::TextHeight() - 8; y < plot.Height(); ++y) {
        for (int x = 0; x < plot.Width(); ++x) {
            if ((plot.PixelAt(x, y) & 0xFF) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(right - left + 1, titleWidth - 3) << "inked from " << left << " to " << right;
    EXPECT_GT(left, 0);
    EXPECT_LT(right, plot.Width() - 1);
}

} // namespace
} // namespace dimmerlin
