#include "DrawLampInset.h"
#include "LampView.h"
#include "ShadowScene.h"

#include <gtest/gtest.h>

#include <string>

namespace dimmerlin {
namespace {

constexpr Pixel Light = PixelFromColor(clWhite);
constexpr Pixel Plate = PixelFromColor(clBlue);
constexpr int MiddleRow = LampInsetHeight / 2;

int LitPixels(const TBitmap& picture) {
    int lit = 0;
    for (int x = 0; x < picture.Width(); ++x) {
        lit += picture.PixelAt(x, MiddleRow) == Light;
    }
    return lit;
}

// The lit part of the drawn lamp is the seen part of the lamp, from every column of three bands
// (the start scene's, an overlap, a narrow lamp), up to rounding and the black outlines at the
// lamp's ends and the silhouette's edges: less than 4 pixels in all.
TEST(DrawLampInsetTest, LitLengthIsTheSeenPart) {
    struct Scene {
        int Ds, Dl, W2l;
    };
    for (const Scene scene : {Scene{150, 150, 50}, Scene{300, 5, 100}, Scene{40, 200, 7}}) {
        const ShadowScene edges = ComputeShadowScene(725, scene.Ds, scene.Dl, scene.W2l);
        const int first = std::max(edges.OuterLeftX - 2, -200);
        const int last = std::min(edges.OuterRightX + 2, 1100);
        for (int column = first; column <= last; ++column) {
            const LampView view =
                LookBackAtLamp(column, ComputeShadowScene(725, scene.Ds, scene.Dl, scene.W2l));
            const TBitmap picture = DrawLampInset(view);
            ASSERT_EQ(picture.Width(), LampInsetWidth);
            ASSERT_EQ(picture.Height(), LampInsetHeight);
            const int lampPixels = static_cast<int>(0.7 * LampInsetWidth);
            const double seen = static_cast<double>(view.Seen.Numerator) /
                                static_cast<double>(view.Seen.Denominator);
            EXPECT_NEAR(LitPixels(picture), seen * lampPixels, 4)
                << "column " << column << " of " << scene.Ds << " " << scene.Dl << " " << scene.W2l;
        }
    }
}

TEST(DrawLampInsetTest, LeftPenumbraSeesTheLeftPartBesideTheSilhouette) {
    // From column 412 of the start scene the lamp's left half is seen and the plate covers the
    // right half and beyond; the ruler under them still spans the whole lamp.
    const TBitmap picture =
        DrawLampInset(LookBackAtLamp(412, ComputeShadowScene(725, 150, 150, 50)));
    EXPECT_EQ(picture.PixelAt(50, MiddleRow), Light);
    EXPECT_EQ(picture.PixelAt(100, MiddleRow), Plate);
    EXPECT_EQ(picture.PixelAt(150, MiddleRow), Plate);
    EXPECT_EQ(picture.PixelAt(100, LampInsetHeight - 8), PixelFromColor(0xC8C8C8));
    EXPECT_EQ(picture.PixelAt(0, 0), PixelFromColor(clBlack)); // the frame stays whole
    EXPECT_EQ(picture.PixelAt(LampInsetWidth - 1, MiddleRow), PixelFromColor(clBlack));
}

TEST(DrawLampInsetTest, PointLampSeenOrHiddenWhole) {
    const int centre = LampInsetWidth / 2;
    EXPECT_EQ(DrawLampInset(LookBackAtLamp(462, ComputeShadowScene(725, 150, 150, 0)))
                  .PixelAt(centre + 2, MiddleRow),
              Plate);
    EXPECT_EQ(DrawLampInset(LookBackAtLamp(600, ComputeShadowScene(725, 150, 150, 0)))
                  .PixelAt(centre + 2, MiddleRow),
              Light);
    // Grazing the plate's edge, the point is seen, in front of the silhouette's edge.
    EXPECT_EQ(DrawLampInset(LookBackAtLamp(412, ComputeShadowScene(725, 150, 150, 0)))
                  .PixelAt(centre + 2, MiddleRow),
              Light);
}

// The lamp and the plate are named over the picture, the lamp in the lamp's own white; the
// picture below the names is the same as without them.
TEST(DrawLampInsetTest, NamesTheLampAndThePlate) {
    const LampView view = LookBackAtLamp(412, ComputeShadowScene(725, 150, 150, 50));
    const TBitmap plain = DrawLampInset(view);
    const TBitmap named = DrawLampInset(view, {"Lamp", "Plate"});
    int white = 0, blue = 0;
    for (int y = 0; y < LampInsetHeight; ++y) {
        for (int x = 0; x < LampInsetWidth; ++x) {
            if (named.PixelAt(x, y) == plain.PixelAt(x, y)) {
                continue;
            }
            ASSERT_LT(y, 16) << x; // only the names' line changes
            const Pixel pixel = named.PixelAt(x, y);
            white += (pixel & 0xFF) > 200 && ((pixel >> 16) & 0xFF) > 200; // the lamp's white
            blue += (pixel & 0xFF) > ((pixel >> 16) & 0xFF) + 40;          // bluer than red
        }
    }
    EXPECT_GT(white, 10);
    EXPECT_GT(blue, 10);
    // Out of sight, the plate is not named.
    for (const LampView& outOfSight :
         {LookBackAtLamp(400, ComputeShadowScene(725, 0, 150, 50)),
          LookBackAtLamp(700, ComputeShadowScene(725, 150, 150, 50))}) {
        EXPECT_TRUE(DrawLampInset(outOfSight, {"Lamp", "Plate"}) ==
                    DrawLampInset(outOfSight, {"Lamp", ""}));
    }
    // A name wider than the picture, as a long translation could be, starts at its left edge and
    // is cut at the right.
    const std::string longName(40, 'W');
    const TBitmap wide = DrawLampInset(view, {longName, longName});
    int atLeft = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 3; x < 10; ++x) {
            atLeft += wide.PixelAt(x, y) != plain.PixelAt(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(atLeft, 5);
}

TEST(DrawLampInsetTest, PlateOnTheScreenFillsTheView) {
    const TBitmap behind = DrawLampInset(LookBackAtLamp(462, ComputeShadowScene(725, 0, 150, 50)));
    EXPECT_EQ(behind.PixelAt(5, MiddleRow), Plate);
    EXPECT_EQ(LitPixels(behind), 0);
    EXPECT_EQ(LitPixels(DrawLampInset(LookBackAtLamp(400, ComputeShadowScene(725, 0, 150, 50)))),
              static_cast<int>(0.7 * LampInsetWidth) - 1);
}

} // namespace
} // namespace dimmerlin
