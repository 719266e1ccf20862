#include "ClearPlace.h"

#include "DiagramPicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace dimmerlin {
namespace {

// A white picture with the given rectangles drawn black.
TBitmap Drawn(int width, int height, const std::vector<PixelBox>& boxes) {
    TBitmap picture(width, height);
    for (const PixelBox& box : boxes) {
        for (int y = box.Top; y < box.Top + box.Height; ++y) {
            for (int x = box.Left; x < box.Left + box.Width; ++x) {
                picture.SetPixel(x, y, PixelFromColor(clBlack));
            }
        }
    }
    return picture;
}

// Every pixel under a box and its rim is white.
bool OverWhite(const TBitmap& picture, const PixelBox& box, int margin) {
    for (int y = box.Top - margin; y < box.Top + box.Height + margin; ++y) {
        for (int x = box.Left - margin; x < box.Left + box.Width + margin; ++x) {
            if (picture.Contains(x, y) && picture.PixelAt(x, y) != PixelFromColor(clWhite)) {
                return false;
            }
        }
    }
    return true;
}

TEST(ClearPlaceTest, TheNearestPlaceOffWhatIsDrawn) {
    struct Case {
        const char* Name;
        std::vector<PixelBox> Figures;
        PixelBox Wanted;
        std::vector<PixelBox> KeepOut;
        ClearPlace Expected;
    };
    const Case cases[] = {
        {"already clear", {{0, 0, 10, 10}}, {50, 50, 20, 10}, {}, {50, 50, true}},
        // A band across the wanted place: the box goes just above it, with its rim.
        {"above a band", {{0, 60, 100, 10}}, {40, 55, 20, 10}, {}, {40, 46, true}},
        {"below a band", {{0, 40, 100, 10}}, {40, 42, 20, 10}, {}, {40, 54, true}},
        // A wanted place off the picture comes back inside it.
        {"inside the picture", {}, {95, -5, 20, 10}, {}, {80, 0, true}},
        // The pointed point keeps clear too.
        {"off the point", {}, {40, 40, 20, 10}, {{45, 45, 1, 1}}, {40, 35, true}},
        // Another box as well as the point: the nearest place clear of both.
        {"off two boxes", {}, {40, 40, 20, 10}, {{45, 45, 1, 1}, {30, 30, 40, 10}}, {46, 40, true}},
        // Drawn everywhere: the fewest drawn pixels, where the rim leaves the picture.
        {"fewest drawn", {{0, 0, 100, 100}}, {10, 10, 20, 10}, {}, {0, 0, false}},
        {"larger than the picture", {}, {10, 10, 200, 10}, {}, {0, 0, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const TBitmap picture = Drawn(100, 100, test.Figures);
        const ClearPlace place = PlaceClear(picture, test.Wanted, 4, test.KeepOut);
        EXPECT_EQ(place.Left, test.Expected.Left);
        EXPECT_EQ(place.Top, test.Expected.Top);
        EXPECT_EQ(place.Clear, test.Expected.Clear);
        if (place.Clear) {
            EXPECT_TRUE(OverWhite(
                picture, {place.Left, place.Top, test.Wanted.Width, test.Wanted.Height}, 4));
        }
    }
}

// Beyond the picture, in the part of a front end's area that shows none of it, every pixel is
// white: a picture drawn all over leaves room only there.
TEST(ClearPlaceTest, BeyondThePictureIsWhite) {
    const TBitmap picture = Drawn(100, 100, {{0, 0, 100, 100}});
    const PixelBox within{-50, -60, 200, 200};
    const ClearPlace place = PlaceClear(picture, {20, 20, 30, 20}, 4, {}, within);
    EXPECT_TRUE(place.Clear);
    EXPECT_EQ(place.Left, 20);
    EXPECT_EQ(place.Top, -24);
    const ClearPlace cornered = PlaceClear(picture, {-80, -80, 30, 20}, 4, {}, within);
    EXPECT_EQ(cornered.Left, -50);
    EXPECT_EQ(cornered.Top, -60);
}

// The course frame's picture with the graph leaves room for a readout off every figure, and the
// place found is off them.
TEST(ClearPlaceTest, TheCourseFramesGraphLeavesRoomForTheReadout) {
    PictureStyle style;
    style.Profile = true;
    for (const SceneInputs& scene : {SceneInputs(150, 150, 50), SceneInputs(300, 5, 100),
                                     SceneInputs(100, 200, 30), SceneInputs(250, 100, 60)}) {
        const TBitmap picture = DrawDiagramPicture(740, 420, scene, style);
        const PixelBox wanted{740 - 6 - 200, 420 - 6 - 60, 200, 60};
        const ClearPlace place = PlaceClear(picture, wanted, 4);
        EXPECT_TRUE(place.Clear) << scene.Ds() << " " << scene.Dl() << " " << scene.W2l();
        EXPECT_TRUE(OverWhite(picture, {place.Left, place.Top, 200, 60}, 4));
    }
}

} // namespace
} // namespace dimmerlin
