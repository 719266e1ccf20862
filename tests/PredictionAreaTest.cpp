#include "PredictionArea.h"

#include "LampFigures.h"
#include "SceneFigures.h"
#include "ShadowScene.h"

#include <gtest/gtest.h>

namespace dimmerlin {
namespace {

// The whole task in sight: for scenes across the bars' ranges the edges and the lamp lie inside
// the area found, never smaller than the one asked for, and from the smallest area up.
TEST(PredictionAreaTest, TheWholeSceneFitsTheAreaFound) {
    const SceneInputs scenes[] = {{250, 150, 50}, {150, 150, 50}, {300, 300, 100},
                                  {0, 5, 100},    {1, 6, 1},      {150, 150, 0}};
    for (const SceneInputs& inputs : scenes) {
        SCOPED_TRACE(::testing::Message()
                     << inputs.Ds() << " " << inputs.Dl() << " " << inputs.W2l());
        EXPECT_EQ(WholeSceneArea(inputs, {0, 0}), WholeSceneArea(inputs, {1, 1}));
        const PictureSize area = WholeSceneArea(inputs, StartSceneArea);
        EXPECT_GE(area.Width, StartSceneArea.Width);
        EXPECT_GE(area.Height, StartSceneArea.Height);
        const ShadowScene scene = ComputeShadowScene(area.Width, inputs);
        for (const int column : {scene.OuterLeftX, scene.OuterRightX}) {
            EXPECT_GE(column, 0);
            EXPECT_LT(column, area.Width);
            EXPECT_LT(BaseY(column), area.Height);
        }
        for (const Point corner : LampQuad(scene)) {
            EXPECT_GE(corner.X, 0);
            EXPECT_LT(corner.X, area.Width);
            EXPECT_LT(corner.Y, area.Height);
        }
    }
    // A shadow thousands of columns wide, which no picture twice the designed size holds, gets
    // that much: shrunk further, it would show nothing.
    EXPECT_EQ(WholeSceneArea(SceneInputs(300, 5, 0), {0, 0}).Width, 2 * 725);
    EXPECT_EQ(WholeSceneArea(SceneInputs(300, 5, 100), {0, 0}).Width, 2 * 725);
}

// The round lamp reaches below the lamp's line, by up to its radius: all of it in sight too, and
// every kind of lamp's figures.
TEST(PredictionAreaTest, EveryKindOfLampFitsTheAreaFound) {
    for (const LampKind lamp : {LampKind::Disc(), LampKind::Points(9), LampKind::Rgb()}) {
        for (const SceneInputs inputs :
             {SceneInputs(150, 150, 100), SceneInputs(300, 300, 100), SceneInputs(100, 200, 30)}) {
            const SceneInputs lit = inputs.WithLamp(lamp);
            SCOPED_TRACE(::testing::Message() << lamp.Name() << " " << inputs.Ds() << " "
                                              << inputs.Dl() << " " << inputs.W2l());
            const PictureSize area = WholeSceneArea(lit, StartSceneArea);
            const ShadowScene scene = ComputeShadowScene(area.Width, lit);
            const auto [topLeft, bottomRight] =
                LampFiguresBounds(LampEndPoints(scene), PointLampCentre(scene), lit);
            EXPECT_GE(topLeft.X, 0);
            EXPECT_LT(bottomRight.X, area.Width);
            EXPECT_LT(bottomRight.Y, area.Height);
        }
    }
}

TEST(PredictionAreaTest, APictureIsShrunkOnlyWhereTheAreaIsClearlyTooSmall) {
    struct Case {
        const char* Why;
        PictureSize Area;
        std::optional<PictureSize> Least;
        int Top;
        bool AtBottom;
        PicturePlacement Expected;
    };
    const PictureSize least{500, 400};
    const Case cases[] = {
        {"no least size",
         {300, 200},
         std::nullopt,
         50,
         false,
         {{300, 200}, 0, 0, {300, 200}, false}},
        {"large enough", {800, 700}, least, 50, false, {{800, 700}, 0, 0, {800, 700}, false}},
        // 450 / 500 is 0.9: a tenth short is shown one to one.
        {"a tenth short", {450, 460}, least, 50, false, {{450, 460}, 0, 0, {450, 460}, false}},
        // Half as wide: the picture 500 wide and as high as the 400 rows under the line, halved.
        {"half as wide", {250, 450}, least, 50, false, {{500, 400}, 0, 150, {250, 200}, true}},
        {"at the bottom", {250, 450}, least, 50, true, {{500, 400}, 0, 250, {250, 200}, true}},
        // Too low under the line: the height sets the scale, the picture stands in the middle.
        {"too low", {600, 250}, least, 50, false, {{500, 400}, 175, 50, {250, 200}, true}},
        // Higher than asked: the picture takes the free height, as the page's does.
        {"tall", {250, 1000}, least, 0, false, {{500, 1000}, 0, 250, {250, 500}, true}},
        // A least width alone, as the profile graph asks: the area's height, shrunk with it.
        {"width alone",
         {250, 300},
         PictureSize{500, 0},
         0,
         true,
         {{500, 300}, 0, 150, {250, 150}, true}},
        {"width alone, wide enough",
         {460, 300},
         PictureSize{500, 0},
         0,
         true,
         {{460, 300}, 0, 0, {460, 300}, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacePicture(c.Area, c.Least, c.Top, c.AtBottom), c.Expected) << c.Why;
    }
}

} // namespace
} // namespace dimmerlin
