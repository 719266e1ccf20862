#include "Prediction.h"

#include <gtest/gtest.h>

namespace dimmerlin {
namespace {

TEST(PredictionTest, TargetsAreTheDrawnEdgesOrTheOverlapsEdges) {
    struct TargetCase {
        int Ds, Dl, W2l;
        PredictionTargets Expected;
    };
    const TargetCase cases[] = {
        // The penumbras just meet: both middle edges on the one black column.
        {150, 150, 50, {{362, 462, 462, 562}, false}},
        {100, 50, 10, {{367, 407, 517, 557}, false}},
        // A point lamp: the outer edges are the umbra's.
        {150, 150, 0, {{412, 412, 512, 512}, false}},
        // No umbra: the overlap runs from UmbraRightX -4013 to UmbraLeftX 4937.
        {300, 5, 100, {{-7063, -4013, 4937, 7987}, true}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Ds << " " << c.Dl << " " << c.W2l);
        EXPECT_EQ(TargetsOf(ComputeShadowScene(725, c.Ds, c.Dl, c.W2l)), c.Expected);
    }
}

TEST(PredictionTest, MarksArePlacedInOrderMovedAndChecked) {
    Prediction prediction;
    EXPECT_EQ(prediction.PlacedCount(), 0);
    EXPECT_EQ(prediction.PlaceNext(372), 0);
    EXPECT_EQ(prediction.PlaceNext(452), 1);
    EXPECT_EQ(prediction.Selected(), 1);
    EXPECT_FALSE(prediction.Complete());
    EXPECT_EQ(prediction.PlaceNext(462), 2);
    EXPECT_EQ(prediction.PlaceNext(560), 3);
    EXPECT_TRUE(prediction.Complete());
    EXPECT_EQ(prediction.PlaceNext(600), std::nullopt);
    EXPECT_EQ(prediction.Mark(3), 560);

    // A press picks up the nearest mark within reach; the later of two equally near.
    EXPECT_EQ(prediction.MarkNear(455, 4), 1);
    EXPECT_EQ(prediction.MarkNear(457, 5), 2);
    EXPECT_EQ(prediction.MarkNear(400, 5), std::nullopt);
    prediction.Move(3, 572);
    EXPECT_EQ(prediction.Selected(), 3);
    prediction.Select(0);
    EXPECT_EQ(prediction.Selected(), 0);

    // Against the start values' edges 362, 462, 462, 562: each mark's column minus its edge's.
    const PredictionTargets start = TargetsOf(ComputeShadowScene(725, 150, 150, 50));
    EXPECT_EQ(CheckPrediction(prediction, start), (PredictionResult{{10, -10, 0, 10}, false}));

    prediction.Clear();
    EXPECT_EQ(prediction.PlacedCount(), 0);
    prediction.Select(2);
    EXPECT_EQ(prediction.Selected(), 0) << "an unplaced mark cannot be selected";
}

} // namespace
} // namespace dimmerlin
