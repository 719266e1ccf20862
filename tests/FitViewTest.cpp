#include "FitView.h"
#include "DomainSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dimmerlin {
namespace {

struct Values {
    int Ds, Dl, W2l;
};

// The corners of the bars' ranges, the start values and a point lamp at the extremes.
std::vector<Values> ExtremeValues() {
    std::vector<Values> values{{150, 150, 50}, {300, 300, 0}, {0, 5, 0}};
    for (const int ds : {MinDs, MaxDs}) {
        for (const int dl : {MinDl, MaxDl}) {
            for (const int w2l : {MinW2l, MaxW2l}) {
                values.push_back({ds, dl, w2l});
            }
        }
    }
    return values;
}

struct Size {
    int Width, Height;
};

const Size Sizes[] = {{320, 240},  {375, 617},  {640, 480},  {725, 618},   {740, 420},
                      {1024, 600}, {1087, 927}, {1366, 768}, {1920, 1080}, {300, 1000}};

TEST(FitViewTest, WholeApparatusInsideAtOneZoomPerSize) {
    for (const Size size : Sizes) {
        const FitFrame frame = ComputeFitFrame(size.Width, size.Height);
        const double zoom = frame.Zoom();
        // The lamp's marker and strip do not follow the zoom; they must fit too.
        const auto inside = [&](Point point, int reach) {
            return point.X - reach >= 0 && point.X + reach < size.Width && point.Y - reach >= 0 &&
                   point.Y + reach < size.Height;
        };
        int plateWidth = -1, plateHeight = -1;
        for (const Values v : ExtremeValues()) {
            SCOPED_TRACE(::testing::Message() << size.Width << "x" << size.Height << " values "
                                              << v.Ds << " " << v.Dl << " " << v.W2l);
            const FitFigures figures = ComputeFitFigures(frame, SceneInputs(v.Ds, v.Dl, v.W2l));
            for (const Point corner : figures.Plate) {
                EXPECT_TRUE(inside(corner, 0)) << corner.X << "," << corner.Y;
            }
            const int lampReach = v.W2l == 0 ? MarkerCircleRadius : 2;
            EXPECT_TRUE(inside(figures.Lamp.Left, lampReach));
            EXPECT_TRUE(inside(figures.Lamp.Right, lampReach));
            // The rays from the lamp's ends past the plate's edges start at the ends.
            EXPECT_EQ(figures.Rays.FromRightEnd[1], figures.Lamp.Right);
            EXPECT_EQ(figures.Rays.FromLeftEnd[1], figures.Lamp.Left);
            // The screen's base line runs across the whole area, through the area.
            EXPECT_LT(figures.BaseLine.From.X, 0);
            EXPECT_GT(figures.BaseLine.To.X, size.Width - 1);
            EXPECT_TRUE(inside({frame.OriginX, frame.OriginY}, 0));

            // One zoom for every value: the plate keeps its size in pixels, and the lamp's
            // length is 2 W2l at that zoom.
            const int width = figures.Plate[1].X - figures.Plate[0].X;
            const int height = figures.Plate[0].Y - figures.Plate[3].Y;
            if (plateWidth < 0) {
                plateWidth = width;
                plateHeight = height;
                EXPECT_NEAR(width, 2 * PlateHalfWidth * zoom, 1);
                EXPECT_NEAR(height, PlateHeight * zoom, 0.5);
            }
            EXPECT_EQ(width, plateWidth);
            EXPECT_EQ(height, plateHeight);
            EXPECT_NEAR(figures.Lamp.Right.X - figures.Lamp.Left.X, 2 * v.W2l * zoom, 1);
        }
    }
}

// The zoom is as large as the rule allows: in the direction that limits it, the scene's
// farthest figures over the values it holds come within a pixel of the margins on both sides.
TEST(FitViewTest, ZoomIsTheLargestThatKeepsEveryValueInside) {
    for (const Size size : Sizes) {
        SCOPED_TRACE(::testing::Message() << size.Width << "x" << size.Height);
        const FitFrame frame = ComputeFitFrame(size.Width, size.Height);
        const FitFigures farthest = ComputeFitFigures(frame, SceneInputs(MaxDs, MaxDl, MaxW2l));
        // The widest shadow held whole: the plate twice as far from the screen as from the lamp,
        // and the widest lamp.
        const SceneInputs widest(MaxDs, MaxDs / FitHeldRatio, MaxW2l);
        const FitFigures held = ComputeFitFigures(frame, widest);
        const int left = farthest.Lamp.Left.X;
        const int right = held.Rays.FromLeftEnd[0].X; // its right end
        const int top = FitBandRows(frame, held.Rays.FromRightEnd[0].X, widest).Top;
        const int bottom = farthest.Lamp.Right.Y;
        const bool widthLimits = frame.ZoomDenominator == FitSceneRight - FitSceneLeft;
        if (widthLimits) {
            EXPECT_NEAR(left, FitMargin, 1.5);
            EXPECT_NEAR(right, size.Width - FitMargin, 1.5);
            EXPECT_GE(top, FitMargin - 1);
            EXPECT_LE(bottom, size.Height - FitMargin);
        } else {
            EXPECT_NEAR(top, FitMargin, 1.5);
            EXPECT_NEAR(bottom, size.Height - FitMargin, 1.5);
            EXPECT_GE(left, FitMargin - 1);
            EXPECT_LE(right, size.Width - FitMargin);
        }
    }
}

// The band stands on the base line's row and rises by its exact height at the zoom; the column
// under the axis looks back from the axis's foot.
TEST(FitViewTest, BandColumnsFollowTheBaseLine) {
    const FitFrame frame = ComputeFitFrame(1450, 1236);
    const double zoom = frame.Zoom();
    for (int column = 0; column < 1450; column += 7) {
        const RowSpan rows = FitBandRows(frame, column, SceneInputs(150, 150, 50));
        const double exact = frame.OriginY + (column + 0.5 - frame.OriginX) / 4.0;
        EXPECT_LE(std::abs(rows.Bottom - exact), 0.5) << column;
        EXPECT_EQ(rows.Bottom - rows.Top, std::lround(50 * zoom)) << column;
    }
    EXPECT_EQ(FitBandRows(frame, 0, SceneInputs(300, 5, 50)).Bottom -
                  FitBandRows(frame, 0, SceneInputs(300, 5, 50)).Top,
              std::lround(1525 * zoom));

    const LampView underAxis =
        LookBackFromScreen(FitColumnOffset(frame, frame.OriginX), SceneInputs(150, 150, 40));
    EXPECT_EQ(underAxis.Zone, ColumnZone::Umbra);
    // Where the start shadow's left ray meets the screen, the whole lamp is just seen.
    const FitFigures start = ComputeFitFigures(frame, SceneInputs(150, 150, 50));
    const int edge = start.Rays.FromRightEnd[0].X;
    EXPECT_EQ(LookBackFromScreen(FitColumnOffset(frame, edge - 2), SceneInputs(150, 150, 50)).Zone,
              ColumnZone::Lit);
    EXPECT_EQ(LookBackFromScreen(FitColumnOffset(frame, edge + 1), SceneInputs(150, 150, 50)).Zone,
              ColumnZone::LeftPenumbra);
}

// Over the whole domain, at a phone's, a course frame's, the designed and other sizes: wherever
// the plate is at most twice as far from the screen as from the lamp, both ends of the shadow on
// the screen (where the outer rays end) and the band's top over them lie inside the picture, so
// the band's edges and all four rays are in sight. The farther settings leave it, which the
// picture marks (DrawFitDiagram's tests).
TEST(FitViewTest, HeldShadowsLieInsideOverTheWholeDomain) {
    const DomainSweep sweep;
    const Size sizes[] = {{375, 667}, {740, 420}, {725, 618}, {320, 240}, {1920, 1080}};
    long held = 0;
    for (const Size size : sizes) {
        const FitFrame frame = ComputeFitFrame(size.Width, size.Height);
        const auto inside = [&](Point point) {
            return point.X >= 0 && point.X < size.Width && point.Y >= 0 && point.Y < size.Height;
        };
        for (int ds = MinDs; ds <= MaxDs; ++ds) {
            for (int dl = std::max(MinDl, (ds + 1) / 2); dl <= MaxDl; ++dl) {
                for (int w2l = MinW2l; w2l <= MaxW2l; ++w2l) {
                    if (!sweep.Visits(ds, dl, w2l)) {
                        continue;
                    }
                    ++held;
                    const SceneInputs scene(ds, dl, w2l);
                    const FitFigures figures = ComputeFitFigures(frame, scene);
                    for (const Point end :
                         {figures.Rays.FromRightEnd[0], figures.Rays.FromLeftEnd[0]}) {
                        ASSERT_TRUE(inside(end) && FitBandRows(frame, end.X, scene).Top >= 0)
                            << size.Width << "x" << size.Height << " values " << ds << " " << dl
                            << " " << w2l << ": the shadow's end at " << end.X << "," << end.Y;
                    }
                }
            }
        }
    }
    EXPECT_GT(held, 1000);
}

// Degenerate areas get a frame without failing.
TEST(FitViewTest, TinyAreas) {
    for (const Size size : {Size{0, 0}, Size{1, 1}, Size{24, 500}, Size{3000, 2}}) {
        const FitFrame frame = ComputeFitFrame(size.Width, size.Height);
        EXPECT_GT(frame.ZoomNumerator, 0);
        EXPECT_GT(frame.ZoomDenominator, 0);
        ComputeFitFigures(frame, SceneInputs(MaxDs, MinDl, MaxW2l));
    }
}

} // namespace
} // namespace dimmerlin
