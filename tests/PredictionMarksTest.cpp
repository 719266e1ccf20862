#include "PredictionMarks.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace dimmerlin {
namespace {

// How many lines the marks' numbers take under the pointers, painted alone on white: below the
// pointers (which end MarkReach + 3 rows under the base line) only their text is drawn.
int TextLines(const std::vector<int>& columns, bool checked) {
    const SceneInputs inputs(100, 50, 10);
    const ShadowScene scene = ComputeShadowScene(725, inputs);
    Prediction prediction;
    for (const int column : columns) {
        prediction.PlaceNext(PositionOfColumn(scene, column));
    }
    std::optional<PredictionResult> result;
    if (checked) {
        result = CheckPrediction(prediction, TargetsOf(scene));
    }
    TBitmap bitmap(725, 618);
    TCanvas canvas(bitmap);
    PaintPredictionMarks(canvas, scene, prediction, result);
    int lines = 0;
    for (int line = 0; line < 4; ++line) {
        bool found = false;
        for (const int column : columns) {
            const int top = BaseY(column) + MarkReach + 5 + line * Canvas::TextHeight();
            for (int y = top + 2; y < top + Canvas::TextHeight() - 2 && !found; ++y) {
                for (int x = column - 30; x <= column + 30 && !found; ++x) {
                    found = bitmap.PixelAt(x, y) != PixelFromColor(clWhite);
                }
            }
        }
        lines += found ? 1 : 0;
    }
    return lines;
}

// Numbers of marks close together would be written over each other; they go a line lower,
// only as far as they must.
TEST(PredictionMarks, NumbersOfMarksCloseTogetherTakeLinesOfTheirOwn) {
    EXPECT_EQ(TextLines({300, 400, 500, 600}, true), 1);
    EXPECT_EQ(TextLines({300, 320, 340, 360}, false), 1); // single digits fit side by side
    EXPECT_EQ(TextLines({300, 310, 450, 460}, true), 2);  // two pairs, each too close
    EXPECT_EQ(TextLines({300, 302, 304, 306}, true), 4);
}

} // namespace
} // namespace dimmerlin
