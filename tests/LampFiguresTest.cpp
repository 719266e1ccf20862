#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "LightSeen.h"
#include "SceneFigures.h"
#include "SceneLight.h"
#include "ShadowScene.h"
#include "TBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

struct KindScene {
    const char* Kind;
    int Width, Height, Ds, Dl, W2l;
};

// Each kind at the start, with the plate on the screen, with a point lamp, with overlapping
// penumbras reaching past both sides, and in a picture far wider than the band.
std::vector<KindScene> KindScenes() {
    std::vector<KindScene> scenes;
    for (const char* kind : {"2", "3", "9", "rgb", "disc"}) {
        for (const KindScene& s :
             {KindScene{kind, 725, 618, 150, 150, 50}, KindScene{kind, 725, 618, 0, 150, 50},
              KindScene{kind, 725, 618, 150, 150, 0}, KindScene{kind, 725, 618, 300, 5, 100},
              KindScene{kind, 3000, 400, 150, 100, 60}}) {
            scenes.push_back(s);
        }
    }
    return scenes;
}

SceneInputs InputsOf(const KindScene& s) {
    return SceneInputs(s.Ds, s.Dl, s.W2l).WithLamp(*LampKind::Named(s.Kind));
}

// Every visible pixel of the band, away from the figures drawn over it, has the colour of the
// light seen from its column's point of the screen; the band keeps the strip's rows and columns.
TEST(LampKindDiagram, TheBandTakesTheColourOfTheLightSeen) {
    for (const KindScene& s : KindScenes()) {
        SCOPED_TRACE(std::string(s.Kind) + " at " + std::to_string(s.Ds) + " " +
                     std::to_string(s.Dl) + " " + std::to_string(s.W2l));
        const SceneInputs inputs = InputsOf(s);
        const TBitmap picture = DrawShadowDiagram(s.Width, s.Height, inputs);
        const ShadowScene scene = ComputeShadowScene(s.Width, inputs);
        const SceneLight light = LightOf(inputs.Lamp(), s.W2l);
        int checked = 0;
        for (int x = std::max(scene.OuterLeftX, 0); x <= std::min(scene.OuterRightX, s.Width - 1);
             ++x) {
            const TColor expected =
                LightColour(light, {std::int64_t{x} - scene.AxisX, 1}, scene.Inputs);
            // The band's top visible row, which no ray or base line reaches, where the plate does
            // not stand in front of it (all of it, with the plate on the screen).
            const int y = std::max(BaseY(x) - scene.ShadowHeight, 0);
            const Quad plate = PlateQuad(scene);
            const bool behindPlate = x >= plate[0].X && x <= plate[1].X && s.Ds == 0;
            if (y < BaseY(x) && y < s.Height && !behindPlate) {
                ASSERT_EQ(picture.PixelAt(x, y), PixelFromColor(expected)) << "column " << x;
                ++checked;
            }
        }
        EXPECT_GE(checked, s.Ds == 0 ? 0 : 40);
    }
}

TEST(LampKindDiagram, EachLampIsDrawnWhereItStands) {
    const SceneInputs inputs = SceneInputs(150, 150, 50).WithLamp(LampKind::Rgb());
    const TBitmap picture = DrawShadowDiagram(725, 618, inputs);
    const ShadowScene scene = ComputeShadowScene(725, inputs);
    const LampEnds ends = LampEndPoints(scene);
    const Point middle{(ends.Left.X + ends.Right.X) / 2, (ends.Left.Y + ends.Right.Y) / 2};
    EXPECT_EQ(picture.PixelAt(ends.Left.X, ends.Left.Y), PixelFromColor(clRed));
    EXPECT_EQ(picture.PixelAt(middle.X, middle.Y), PixelFromColor(clGreen));
    EXPECT_EQ(picture.PixelAt(ends.Right.X, ends.Right.Y), PixelFromColor(clBlue));

    // The round lamp is a white disc around the middle of the lamp's line, reaching W2l above
    // it, where the straight lamp leaves the background.
    const SceneInputs discInputs = SceneInputs(150, 150, 50).WithLamp(LampKind::Disc());
    const TBitmap disc = DrawShadowDiagram(725, 618, discInputs);
    const TBitmap strip = DrawShadowDiagram(725, 618, SceneInputs(150, 150, 50));
    EXPECT_EQ(disc.PixelAt(middle.X, middle.Y - 45), PixelFromColor(clWhite));
    EXPECT_EQ(disc.PixelAt(middle.X, middle.Y - 50 - 2), PixelFromColor(clWhite));
    int outline = 0;
    for (int y = middle.Y - 60; y <= middle.Y - 40; ++y) {
        outline += disc.PixelAt(middle.X, y) == PixelFromColor(clBlack) ? 1 : 0;
        EXPECT_NE(strip.PixelAt(middle.X, y), PixelFromColor(clBlack)) << y;
    }
    EXPECT_GE(outline, 1);
}

TEST(LampKindDiagram, TheRaysOfTheInnerLampsAreDrawnOnlyWhereTheyAreFew) {
    // Counted between the screen and the plate, away from the lamps, which cover the rays' ends
    // differently for each kind.
    const int plateTop = PlateQuad(ComputeShadowScene(725, 150, 100, 60))[3].Y;
    const auto count = [&](const TBitmap& picture, TColor colour) {
        int pixels = 0;
        for (int y = 0; y < plateTop; ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                pixels += picture.PixelAt(x, y) == PixelFromColor(colour) ? 1 : 0;
            }
        }
        return pixels;
    };
    const SceneInputs start(150, 100, 60);
    const int stripRed = count(DrawShadowDiagram(725, 618, start), clRed);
    EXPECT_EQ(count(DrawShadowDiagram(725, 618, start.WithLamp(LampKind::Points(2))), clRed),
              stripRed);
    EXPECT_GT(count(DrawShadowDiagram(725, 618, start.WithLamp(LampKind::Points(3))), clRed),
              stripRed + 100);
    EXPECT_EQ(count(DrawShadowDiagram(725, 618, start.WithLamp(LampKind::Points(4))), clRed),
              stripRed);
    // Red, green and blue lamps: each outer lamp's rays in its colour, the green lamp's in a
    // green dark enough to follow on white.
    const TBitmap rgb = DrawShadowDiagram(725, 618, start.WithLamp(LampKind::Rgb()));
    EXPECT_GT(count(rgb, 0x00A000), 100);
    EXPECT_GT(count(rgb, clBlue), count(DrawShadowDiagram(725, 618, start), clBlue) + 100);
}

} // namespace
} // namespace dimmerlin
