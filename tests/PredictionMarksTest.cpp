#include "PredictionMarks.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace dimmerlin {
namespace {

Prediction PredictionAt(const ShadowScene& scene, const std::vector<int>& columns) {
    Prediction prediction;
    for (const int column : columns) {
        prediction.PlaceNext(PositionOfColumn(scene, column));
    }
    return prediction;
}

// How many lines the marks' numbers take under the pointers: how many different heights over
// their marks' base rows their boxes stand at.
int TextLines(const std::vector<int>& columns, bool checked) {
    const ShadowScene scene = ComputeShadowScene(725, SceneInputs(100, 50, 10));
    const Prediction prediction = PredictionAt(scene, columns);
    std::optional<PredictionResult> result;
    if (checked) {
        result = CheckPrediction(prediction, TargetsOf(scene));
    }
    std::set<int> heights;
    for (const MarkLabelBox& box : PlaceMarkLabels(725, scene, prediction, result)) {
        heights.insert(box.Top - BaseY(columns[static_cast<std::size_t>(box.Mark)]));
    }
    return static_cast<int>(heights.size());
}

// Numbers of marks close together would be written over each other; they move aside while they
// stay under their marks, and go a line lower only as far as they must.
TEST(PredictionMarks, NumbersOfMarksCloseTogetherTakeLinesOfTheirOwn) {
    EXPECT_EQ(TextLines({300, 400, 500, 600}, true), 1);
    EXPECT_EQ(TextLines({300, 320, 340, 360}, false), 1); // single digits fit side by side
    EXPECT_EQ(TextLines({300, 310, 450, 460}, true), 1);  // each pair moved apart, still under
    EXPECT_EQ(TextLines({300, 304, 450, 454}, true), 2);  // two pairs, each too close
    EXPECT_EQ(TextLines({300, 302, 304, 306}, true), 4);
}

// After a check, over the shadow and its rays: each number stands in a white box framed by a rim
// in its mark's colour, which no ray crosses and no other box overlaps, and is written there in
// the mark's darker shade; for marks far apart, close together, at one column, with large
// errors, where the penumbras overlap and with the selected mark among them.
TEST(PredictionMarks, NumbersStandInFramedBoxesThatNeverOverlap) {
    const struct {
        SceneInputs Inputs;
        std::vector<int> Columns;
    } cases[] = {
        {SceneInputs(150, 150, 50), {362, 462, 463, 562}},
        {SceneInputs(150, 150, 50), {300, 301, 302, 303}},
        {SceneInputs(150, 150, 50), {450, 450, 450, 450}},
        {SceneInputs(150, 150, 50), {20, 30, 700, 710}},
        {SceneInputs(250, 100, 60), {300, 480, 440, 620}},
        {SceneInputs(100, 50, 10), {300, 310, 450, 460}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Columns[0] << " " << c.Columns[1] << " "
                                          << c.Columns[2] << " " << c.Columns[3]);
        const ShadowScene scene = ComputeShadowScene(725, c.Inputs);
        Prediction prediction = PredictionAt(scene, c.Columns);
        const PredictionResult result = CheckPrediction(prediction, TargetsOf(scene));
        TBitmap bitmap(725, 618);
        TCanvas canvas(bitmap);
        PaintPredictionPicture(canvas, c.Inputs, prediction, true);
        const std::vector<MarkLabelBox> boxes = PlaceMarkLabels(725, scene, prediction, result);
        ASSERT_EQ(boxes.size(), 4u);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const MarkLabelBox& box = boxes[k];
            SCOPED_TRACE(box.Text);
            for (std::size_t other = 0; other < k; ++other) {
                const MarkLabelBox& them = boxes[other];
                EXPECT_TRUE(box.Right <= them.Left || them.Right <= box.Left ||
                            box.Bottom <= them.Top || them.Bottom <= box.Top)
                    << "over the box of " << them.Text;
            }
            const bool selected = box.Mark == prediction.Selected();
            const Pixel rim = PixelFromColor(selected ? SelectedMarkColor : MarkColor);
            const Pixel ink = PixelFromColor(selected ? SelectedMarkTextColor : MarkTextColor);
            int inked = 0;
            for (int y = box.Top; y < box.Bottom; ++y) {
                for (int x = box.Left; x < box.Right; ++x) {
                    const Pixel pixel = bitmap.PixelAt(x, y);
                    const bool edge =
                        y == box.Top || y == box.Bottom - 1 || x == box.Left || x == box.Right - 1;
                    if (edge) {
                        ASSERT_EQ(pixel, rim) << x << "," << y;
                        continue;
                    }
                    ASSERT_NE(pixel, PixelFromColor(clRed)) << "a ray at " << x << "," << y;
                    inked += pixel == ink;
                }
            }
            EXPECT_GT(inked, 5);
        }
    }
}

} // namespace
} // namespace dimmerlin
