#include "DrawShadowDiagram.h"
#include "ColumnShade.h"
#include "LiteralDiagram.h"
#include "SceneFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace dimmerlin {
namespace {

constexpr Pixel White = PixelFromColor(clWhite);
constexpr Pixel Black = PixelFromColor(clBlack);
constexpr Pixel Red = PixelFromColor(clRed);
constexpr Pixel Blue = PixelFromColor(clBlue);

struct DiagramInputs {
    int Width, Height, Ds, Dl, W2l;
};

TEST(DrawShadowDiagram, EqualsTheLiteralPaintingOrder) {
    std::vector<DiagramInputs> inputs = {
        {725, 618, 150, 150, 50}, {725, 618, 150, 150, 0}, {725, 618, 0, 150, 50},
        {725, 618, 300, 5, 100},  {725, 618, 100, 50, 10}, {725, 618, 8, 6, 96},
        {725, 618, 255, 20, 10},  {1, 1, 150, 150, 50},    {0, 0, 150, 150, 50},
        {0, 618, 150, 150, 50},   {725, 0, 150, 150, 50},  {60, 40, 300, 300, 100},
        {2000, 700, 300, 5, 0},   {200, 900, 0, 5, 0},
    };
    std::mt19937 random(42);
    for (int trial = 0; trial < 150; ++trial) {
        inputs.push_back({std::uniform_int_distribution(0, 1200)(random),
                          std::uniform_int_distribution(0, 800)(random),
                          std::uniform_int_distribution(MinDs, MaxDs)(random),
                          std::uniform_int_distribution(MinDl, MaxDl)(random),
                          std::uniform_int_distribution(MinW2l, MaxW2l)(random)});
    }
    for (const DiagramInputs& in : inputs) {
        const bool same = DrawShadowDiagram(in.Width, in.Height, in.Ds, in.Dl, in.W2l) ==
                          DrawLiteralDiagram(in.Width, in.Height, in.Ds, in.Dl, in.W2l);
        EXPECT_TRUE(same) << in.Width << "x" << in.Height << " Ds " << in.Ds << " Dl " << in.Dl
                          << " W2l " << in.W2l;
    }
}

class InitialDiagram : public testing::Test {
protected:
    const ShadowScene scene = ComputeShadowScene(725, 150, 150, 50);
    const TBitmap bitmap = DrawShadowDiagram(725, 618, 150, 150, 50);
};

TEST_F(InitialDiagram, BandColumnsHaveTheirShadeOverTheirRows) {
    ASSERT_EQ(bitmap.Width(), 725);
    ASSERT_EQ(bitmap.Height(), 618);
    for (const int i : {363, 382, 412, 422, 442, 461, 462, 463, 482, 502, 512, 561}) {
        const int top = BaseY(i) - 50;
        // The base line runs through the band's bottom row, so look one row above it.
        for (const int y : {top, top + 1, BaseY(i) - 1}) {
            EXPECT_EQ(bitmap.PixelAt(i, y), PixelFromColor(ColumnShade(i, scene)))
                << "column " << i << ", row " << y;
        }
        EXPECT_EQ(bitmap.PixelAt(i, top - 1), White) << i;
    }
    EXPECT_EQ(bitmap.PixelAt(462, 150), Black);
    EXPECT_EQ(bitmap.PixelAt(422, 150), PixelFromColor(GreyLevel(101)));
    EXPECT_EQ(bitmap.PixelAt(502, 160), PixelFromColor(GreyLevel(102)));
}

TEST_F(InitialDiagram, BaseLineRaysPlateAndLamp) {
    EXPECT_EQ(bitmap.PixelAt(0, 50), Black);    // base line's start
    EXPECT_EQ(bitmap.PixelAt(724, 231), Black); // and the last column of the bitmap
    EXPECT_EQ(bitmap.PixelAt(100, 75), Black);
    EXPECT_EQ(bitmap.PixelAt(50, 400), White);
    // Red rays: from (362, 140) to the lamp's right end (212, 478); the starts are hidden under
    // nothing but the base line runs through them, so probe a little further along.
    EXPECT_EQ(bitmap.PixelAt(360, 144), Red);
    EXPECT_EQ(bitmap.PixelAt(340, 190), Red); // first ray, between screen and plate
    EXPECT_EQ(bitmap.PixelAt(250, 393), Red); // first ray, between plate and lamp
    EXPECT_EQ(bitmap.PixelAt(550, 197), Red); // second ray leaving (562, 190)
    // The plate: blue inside, black outline, covering the rays.
    EXPECT_EQ(bitmap.PixelAt(312, 302), Blue);
    EXPECT_EQ(bitmap.PixelAt(287, 290), Black);
    EXPECT_EQ(bitmap.PixelAt(337, 300), Black);
    // The lamp strip: white in the middle, black outline, over the rays' ends.
    EXPECT_EQ(bitmap.PixelAt(162, 466), White);
    EXPECT_EQ(bitmap.PixelAt(111, 454), Black);
    EXPECT_EQ(bitmap.PixelAt(211, 479), Black);
    EXPECT_EQ(bitmap.PixelAt(213, 477), Black);
}

TEST(DrawShadowDiagram, PointLampIsAnUnfilledCircleWithACross) {
    const TBitmap bitmap = DrawShadowDiagram(725, 618, 150, 150, 0);
    const Point c{162, 465};
    EXPECT_EQ(bitmap.PixelAt(c.X - 8, c.Y), Black); // left of the circle's box
    EXPECT_EQ(bitmap.PixelAt(c.X + 7, c.Y), Black); // right column of the box
    EXPECT_EQ(bitmap.PixelAt(c.X, c.Y - 8), Black);
    EXPECT_EQ(bitmap.PixelAt(c.X, c.Y + 7), Black);
    EXPECT_EQ(bitmap.PixelAt(c.X + 8, c.Y), White);     // outside the box
    EXPECT_EQ(bitmap.PixelAt(c.X - 5, c.Y - 5), Black); // the cross
    EXPECT_EQ(bitmap.PixelAt(c.X + 4, c.Y + 4), Black);
    EXPECT_EQ(bitmap.PixelAt(c.X - 5, c.Y + 5), Black);
    EXPECT_EQ(bitmap.PixelAt(c.X + 4, c.Y - 4), Black);
    EXPECT_EQ(bitmap.PixelAt(c.X + 6, c.Y + 6), White); // between the cross and the circle
    // Both red polylines stay visible inside the circle.
    int redInside = 0;
    for (int y = c.Y - 6; y <= c.Y + 6; ++y) {
        for (int x = c.X - 6; x <= c.X + 6; ++x) {
            redInside += bitmap.PixelAt(x, y) == Red;
        }
    }
    EXPECT_GE(redInside, 4);
    // A hard shadow: the band is black inside its end columns and white on them.
    const ShadowScene scene = ComputeShadowScene(725, 150, 150, 0);
    EXPECT_EQ(bitmap.PixelAt(scene.OuterLeftX, BaseY(scene.OuterLeftX) - 20), White);
    EXPECT_EQ(bitmap.PixelAt(scene.OuterLeftX + 1, BaseY(scene.OuterLeftX + 1) - 20), Black);
    EXPECT_EQ(bitmap.PixelAt(scene.OuterRightX, BaseY(scene.OuterRightX) - 20), White);
}

TEST(DrawShadowDiagram, PlateAgainstTheScreen) {
    // The plate stands on the base line and hides its own shadow, which has its height.
    const TBitmap bitmap = DrawShadowDiagram(725, 618, 0, 150, 50);
    EXPECT_EQ(bitmap.PixelAt(437, BaseY(437)), Black); // lower corners on the base line
    EXPECT_EQ(bitmap.PixelAt(487, BaseY(487) - 1), Black);
    for (int i = 439; i <= 485; ++i) {
        EXPECT_EQ(bitmap.PixelAt(i, BaseY(i) - 12), Blue) << i;
        EXPECT_EQ(bitmap.PixelAt(i, BaseY(i) - 27), White) << i;
    }
}

TEST(DrawShadowDiagram, ExtremeShadowIsClippedAndHasNoUmbra) {
    const TBitmap bitmap = DrawShadowDiagram(725, 618, 300, 5, 100);
    const ShadowScene scene = ComputeShadowScene(725, 300, 5, 100);
    for (int x = 0; x < 725; x += 7) {
        EXPECT_EQ(bitmap.PixelAt(x, 10), PixelFromColor(ColumnShade(x, scene))) << x;
        EXPECT_NE(bitmap.PixelAt(x, 10), Black);
        EXPECT_NE(bitmap.PixelAt(x, 10), White);
    }
}

TEST(DrawShadowDiagram, EmptyAndTinyAreas) {
    EXPECT_EQ(DrawShadowDiagram(0, 0, 150, 150, 50).Width(), 0);
    EXPECT_EQ(DrawShadowDiagram(0, 618, 150, 150, 50).Height(), 618);
    EXPECT_EQ(DrawShadowDiagram(725, 0, 150, 150, 50).Width(), 725);
    const TBitmap one = DrawShadowDiagram(1, 1, 150, 150, 50);
    EXPECT_EQ(one.PixelAt(0, 0), White);
}

// A bitmap reused for the next redraw shows that redraw alone: no pixel of the picture before,
// nor of memory never painted, shows through.
TEST(DrawShadowDiagram, PaintingOverABitmapLeavesNothingOfItsPast) {
    const std::vector<std::pair<DiagramInputs, DiagramInputs>> sequences = {
        {{725, 618, 300, 5, 100}, {725, 618, 150, 150, 50}},
        {{725, 618, 150, 150, 50}, {725, 618, 300, 5, 100}},
        {{725, 618, 150, 150, 100}, {725, 618, 150, 150, 0}},
        {{725, 618, 0, 150, 50}, {725, 618, 300, 300, 50}},
        {{2000, 700, 300, 5, 0}, {2000, 700, 0, 300, 100}},
        {{60, 900, 300, 5, 100}, {60, 900, 0, 5, 0}},
        {{1, 1, 150, 150, 50}, {1, 1, 0, 5, 0}},
    };
    // No picture ever has a pixel with alpha 0.
    constexpr Pixel Unpainted = 0x00ABCDEFu;
    for (const auto& [before, after] : sequences) {
        TBitmap reused =
            DrawShadowDiagram(before.Width, before.Height, before.Ds, before.Dl, before.W2l);
        DrawShadowDiagramInto(reused, SceneInputs(after.Ds, after.Dl, after.W2l));
        TBitmap unpainted = TBitmap::Uninitialized(after.Width, after.Height);
        std::fill_n(unpainted.Row(0), std::size_t(after.Width) * std::size_t(after.Height),
                    Unpainted);
        DrawShadowDiagramInto(unpainted, SceneInputs(after.Ds, after.Dl, after.W2l));
        const TBitmap fresh =
            DrawShadowDiagram(after.Width, after.Height, after.Ds, after.Dl, after.W2l);
        EXPECT_TRUE(reused == fresh)
            << "Ds " << before.Ds << " Dl " << before.Dl << " W2l " << before.W2l << ", then Ds "
            << after.Ds << " Dl " << after.Dl << " W2l " << after.W2l;
        EXPECT_TRUE(unpainted == fresh) << after.Width << "x" << after.Height << " Ds " << after.Ds
                                        << " Dl " << after.Dl << " W2l " << after.W2l;
    }
}

} // namespace
} // namespace dimmerlin
