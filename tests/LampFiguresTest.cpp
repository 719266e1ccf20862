#include "LampFigures.h"
#include "DiagramPicture.h"
#include "DrawLampInset.h"
#include "DrawShadowDiagram.h"
#include "LightSeen.h"
#include "LightView.h"
#include "ProfileGraph.h"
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

namespace dimmerlin {
namespace {

// At Ds 150, Dl 100 a point of the screen at x sees past the plate the lamp's points u outside
// (-6250 - 100 x) / 150 .. (6250 - 100 x) / 150: from x = -40 the lamps from -15 to 68.3 are
// hidden, from x = -140 those from 51.7 to 135. The inset's lamp of half-width 60 spans the
// middle 70 % of its 160 columns: lamps at -60, 0 and 60 stand at columns 24, 80 and 136.
TEST(LampKindInset, ShowsEachPointLampSeenOrHidden) {
    constexpr int row = LampInsetHeight / 2;
    const Pixel ring = PixelFromColor(0xC8C8C8);
    const struct {
        int Offset;
        const char* Kind;
        TColor Left, Middle, Right; // at the lamps' centres: their light, or the silhouette
    } cases[] = {
        {-40, "rgb", clRed, clBlue, clBlue},
        {-140, "rgb", clRed, clGreen, clBlue},
        {-40, "3", clWhite, clBlue, clBlue},
        {-140, "3", clWhite, clWhite, clBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Kind) + " from " + std::to_string(c.Offset));
        const SceneInputs scene = SceneInputs(150, 100, 60).WithLamp(*LampKind::Named(c.Kind));
        const LightView view = LookBackAtLight({c.Offset, 1}, scene);
        const TBitmap inset = DrawLampInset(view);
        const int columns[] = {24, 80, 136};
        const TColor expected[] = {c.Left, c.Middle, c.Right};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(inset.PixelAt(columns[k], row), PixelFromColor(expected[k])) << k;
            // A hidden lamp's ring stays on the silhouette, so the lamps can be counted.
            EXPECT_EQ(inset.PixelAt(columns[k] + 5, row) == ring, !view.Seen[k]) << k;
        }
    }
}

TEST(LampKindInset, ShowsTheRoundLampBehindTheSilhouettesStrip) {
    constexpr int row = LampInsetHeight / 2;
    // From the axis the plate hides -41.7 .. 41.7 of the disc's -60 .. 60: both sides show.
    const SceneInputs scene = SceneInputs(150, 100, 60).WithLamp(LampKind::Disc());
    const TBitmap inset = DrawLampInset(LookBackAtLight({0, 1}, scene));
    EXPECT_EQ(inset.PixelAt(80, row), PixelFromColor(clBlue));
    EXPECT_EQ(inset.PixelAt(80 - 11, row), PixelFromColor(clWhite));
    EXPECT_EQ(inset.PixelAt(80 + 11, row), PixelFromColor(clWhite));
    EXPECT_EQ(inset.PixelAt(80, row - 11), PixelFromColor(clBlue));
    // Seen from beyond the shadow, none of it is hidden.
    const TBitmap lit = DrawLampInset(LookBackAtLight({-300, 1}, scene));
    for (int x = 80 - 11; x <= 80 + 11; ++x) {
        EXPECT_EQ(lit.PixelAt(x, row), PixelFromColor(clWhite)) << x;
    }
}

// The graph's curve at a column lies on the row of the part of the light seen there: steps of a
// third for three lamps, a curve of each colour for the red, green and blue lamps.
TEST(LampKindProfile, TheCurveFollowsThePartOfTheLightSeen) {
    PictureStyle style;
    style.Profile = true;
    const ProfileGraphLayout layout = LayoutProfileGraph(618);
    const int span = layout.NoneRow - layout.FullRow;
    const auto rowOf = [&](int seen, int of) {
        return layout.NoneRow - (2 * span * seen + of) / (2 * of);
    };
    const SceneInputs start(150, 100, 60);
    const ShadowScene scene = ComputeShadowScene(725, start);
    const TBitmap three = DrawDiagramPicture(725, 618, start.WithLamp(LampKind::Points(3)), style);
    EXPECT_EQ(three.PixelAt(scene.AxisX - 40, rowOf(1, 3)), PixelFromColor(ProfileCurveColor));
    EXPECT_EQ(three.PixelAt(scene.AxisX - 140, rowOf(2, 3)), PixelFromColor(ProfileCurveColor));
    EXPECT_EQ(three.PixelAt(scene.AxisX - 300, rowOf(3, 3)), PixelFromColor(ProfileCurveColor));

    const TBitmap rgb = DrawDiagramPicture(725, 618, start.WithLamp(LampKind::Rgb()), style);
    const int x = scene.AxisX - 140; // sees the red and green lamps, not the blue one
    EXPECT_EQ(rgb.PixelAt(x, layout.FullRow - 2), PixelFromColor(clRed));
    EXPECT_EQ(rgb.PixelAt(x, layout.FullRow), PixelFromColor(LampRayColour(clGreen)));
    EXPECT_EQ(rgb.PixelAt(x, layout.NoneRow + 2), PixelFromColor(clBlue));

    // The round lamp's part seen runs smoothly: no column of its curve jumps by more than the
    // step of a straight ramp three times as steep.
    const TBitmap disc = DrawDiagramPicture(725, 618, start.WithLamp(LampKind::Disc()), style);
    int previous = -1;
    for (int column = scene.OuterLeftX - 5; column <= scene.AxisX; ++column) {
        int row = -1;
        for (int y = layout.FullRow; y <= layout.NoneRow; ++y) {
            if (disc.PixelAt(column, y) == PixelFromColor(ProfileCurveColor)) {
                row = y;
                break;
            }
        }
        ASSERT_GE(row, layout.FullRow) << column;
        if (previous >= 0) {
            EXPECT_LE(row - previous, 3 * span / (scene.UmbraLeftX - scene.OuterLeftX) + 1)
                << column;
            EXPECT_GE(row, previous) << column;
        }
        previous = row;
    }
}

} // namespace
} // namespace dimmerlin
