#include "Prediction.h"

#include <gtest/gtest.h>

#include <climits>

namespace dimmerlin {
namespace {

TEST(PredictionTest, TargetsAreTheDrawnEdgesOrTheOverlapsEdges) {
    struct TargetCase {
        int Ds, Dl, W2l;
        PredictionTargets Expected; // from the axis, at column 462 in a picture 725 wide
    };
    const TargetCase cases[] = {
        // The penumbras just meet: both middle edges on the one black column.
        {150, 150, 50, {{-100, 0, 0, 100}, false}},
        {100, 50, 10, {{-95, -55, 55, 95}, false}},
        // A point lamp: the outer edges are the umbra's.
        {150, 150, 0, {{-50, -50, 50, 50}, false}},
        // No umbra: the overlap runs from UmbraRightX -4013 to UmbraLeftX 4937.
        {300, 5, 100, {{-7525, -4475, 4475, 7525}, true}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Ds << " " << c.Dl << " " << c.W2l);
        EXPECT_EQ(TargetsOf(ComputeShadowScene(725, c.Ds, c.Dl, c.W2l)), c.Expected);
    }
}

// The designed view is laid out from the drawing area's width, so a resize (a tablet turned, a
// browser zoomed, a window widened) moves the scene under the marks. Kept from the axis, the
// same marks are checked against the same edges at every width, and stand on the same point of
// the screen in every picture.
TEST(PredictionTest, TheSameMarksGiveTheSameErrorsAtEveryWidth) {
    const SceneInputs inputs(100, 150, 20); // edges at -55, -28, 28 and 55 from the axis
    // Placed at columns 250, 300, 400 and 450 of a drawing area 825 wide, whose axis is at 512.
    const ShadowScene placedIn = ComputeShadowScene(825, inputs);
    Prediction prediction;
    for (const int column : {250, 300, 400, 450}) {
        prediction.PlaceNext(PositionOfColumn(placedIn, column));
    }
    const PredictionResult expected{{-207, -184, -140, -117}, false};
    for (const int width : {0, 1, 600, 725, 825, 826, 1400, 100'000}) {
        SCOPED_TRACE(width);
        const ShadowScene scene = ComputeShadowScene(width, inputs);
        EXPECT_EQ(CheckPrediction(prediction, TargetsOf(scene)), expected);
        // The first mark stands 262 pixels left of the axis in every picture.
        EXPECT_EQ(ColumnOfPosition(scene, *prediction.Mark(0)), scene.AxisX - 262);
    }
}

// A position handed in from outside (the page's module) may be anything: the conversions stop at
// the ends of int rather than overflow.
// Right on within 3 pixels, or 2 % of the shadow's width where that is more: the edge of the
// tolerance for shadows where 2 % is less, just 3, between whole pixels, and far more.
TEST(PredictionTest, RightOnWithinThreePixelsOrTwoPercentOfTheShadow) {
    const struct {
        int Width;
        int Tolerance;
    } rows[] = {{0, 3}, {100, 3}, {199, 3}, {200, 4}, {249, 4}, {250, 5}, {474, 9}, {15051, 301}};
    for (const auto& row : rows) {
        const PredictionTargets targets{{-row.Width / 2, -1, 1, row.Width - row.Width / 2}, false};
        EXPECT_EQ(PredictionTolerance(targets), row.Tolerance) << row.Width;
        for (const int side : {-1, 1}) {
            EXPECT_TRUE(RightOn(side * row.Tolerance, row.Tolerance)) << row.Width;
            EXPECT_FALSE(RightOn(side * (row.Tolerance + 1), row.Tolerance)) << row.Width;
        }
    }
    // The drawn shadow of the start values: 200 pixels from outer edge to outer edge.
    EXPECT_EQ(PredictionTolerance(TargetsOf(ComputeShadowScene(725, SceneInputs()))), 4);
}

TEST(PredictionTest, PositionsAndColumnsSaturate) {
    const ShadowScene scene = ComputeShadowScene(725, SceneInputs());
    EXPECT_EQ(ColumnOfPosition(scene, INT_MAX), INT_MAX);
    EXPECT_EQ(ColumnOfPosition(scene, INT_MIN), INT_MIN + 462);
    EXPECT_EQ(PositionOfColumn(scene, INT_MIN), INT_MIN);
    EXPECT_EQ(PositionOfColumn(scene, 462), 0);
}

TEST(PredictionTest, MarksArePlacedInOrderMovedAndChecked) {
    // Positions from the axis: the start values' edges lie at -100, 0, 0 and 100.
    Prediction prediction;
    EXPECT_EQ(prediction.PlacedCount(), 0);
    EXPECT_EQ(prediction.PlaceNext(-90), 0);
    EXPECT_EQ(prediction.PlaceNext(-10), 1);
    EXPECT_EQ(prediction.Selected(), 1);
    EXPECT_FALSE(prediction.Complete());
    EXPECT_EQ(prediction.PlaceNext(0), 2);
    EXPECT_EQ(prediction.PlaceNext(98), 3);
    EXPECT_TRUE(prediction.Complete());
    EXPECT_EQ(prediction.PlaceNext(138), std::nullopt);
    EXPECT_EQ(prediction.Mark(3), 98);

    // A press picks up the nearest mark within reach; the later of two equally near.
    EXPECT_EQ(prediction.MarkNear(-7, 4), 1);
    EXPECT_EQ(prediction.MarkNear(-5, 5), 2);
    EXPECT_EQ(prediction.MarkNear(-62, 5), std::nullopt);
    prediction.Move(3, 110);
    EXPECT_EQ(prediction.Selected(), 3);
    prediction.Select(0);
    EXPECT_EQ(prediction.Selected(), 0);

    // Each mark's position minus its edge's.
    const PredictionTargets start = TargetsOf(ComputeShadowScene(725, 150, 150, 50));
    EXPECT_EQ(CheckPrediction(prediction, start), (PredictionResult{{10, -10, 0, 10}, false}));

    prediction.Clear();
    EXPECT_EQ(prediction.PlacedCount(), 0);
    prediction.Select(2);
    EXPECT_EQ(prediction.Selected(), 0) << "an unplaced mark cannot be selected";
}

// Space places the first mark left of the axis and each next one right of the selected mark,
// whichever that is, without wrapping round the end of int.
TEST(PredictionTest, SpacePlacesRightOfTheSelectedMark) {
    Prediction prediction;
    EXPECT_EQ(prediction.KeyPlacement(), -FirstKeyPlacement);
    prediction.PlaceNext(-30);
    EXPECT_EQ(prediction.KeyPlacement(), -30 + KeyPlacementStep);
    prediction.PlaceNext(40);
    prediction.Select(0);
    EXPECT_EQ(prediction.KeyPlacement(), -30 + KeyPlacementStep);
    prediction.Move(1, INT_MAX - 5);
    EXPECT_EQ(prediction.KeyPlacement(), INT_MAX);
    prediction.Clear();
    EXPECT_EQ(prediction.KeyPlacement(), -FirstKeyPlacement);
}

} // namespace
} // namespace dimmerlin
