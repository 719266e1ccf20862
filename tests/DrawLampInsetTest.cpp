#include "DrawLampInset.h"
#include "LampView.h"
#include "LightView.h"
#include "ShadowScene.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The columns of the picture where `named` differs from `plain` in pixels of one name's colour,
// above the silhouettes (which a descender may touch): the lamp's name in white, the plate's in
// a light blue.
struct NameColumns {
    int First = LampInsetWidth;
    int Last = -1;
    bool Written() const { return Last >= 0; }
    int Middle() const { return (First + Last) / 2; }
};

struct WrittenNames {
    NameColumns Lamp, Plate;
};

WrittenNames FindNames(const TBitmap& named, const TBitmap& plain) {
    WrittenNames found;
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < LampInsetWidth; ++x) {
            const Pixel pixel = named.PixelAt(x, y);
            if (pixel == plain.PixelAt(x, y)) {
                continue;
            }
            const int red = (pixel >> 16) & 0xFF, blue = pixel & 0xFF;
            NameColumns* name = blue > red + 40           ? &found.Plate
                                : red > 200 && blue > 200 ? &found.Lamp
                                                          : nullptr;
            if (name != nullptr) {
                name->First = std::min(name->First, x);
                name->Last = std::max(name->Last, x);
            }
        }
    }
    return found;
}

// From every point of the shadow and a little beyond it, of every kind of lamp, through both
// penumbras, the umbra, their overlap and the antumbra: "Plate" is written over the blue
// silhouette (the column under the middle of the name is blue just above the lamp), "Lamp" over
// light of the lamp that is seen (that column shows a lamp's light, and no silhouette), the two
// apart. Where a part shows only next to a side of the picture, its name may instead start at
// that side and reach over it. Each is written wherever its part shows widely enough to hold it.
TEST(DrawLampInsetTest, NamesStandOverTheirPartsFromEveryPoint) {
    constexpr int SilhouetteRow = 16; // above every lamp, inside every silhouette
    constexpr int NameSide = 5;       // how near a side of the picture a name there starts
    const Pixel blue = PixelFromColor(clBlue);
    const struct {
        const char* Kind;
        int Ds, Dl, W2l;
    } scenes[] = {
        {"strip", 150, 150, 50}, {"strip", 100, 200, 30}, {"strip", 250, 100, 60},
        {"strip", 40, 200, 7},   {"strip", 300, 5, 100},  {"strip", 150, 150, 0},
        {"3", 150, 100, 60},     {"9", 150, 100, 60},     {"2", 250, 100, 60},
        {"rgb", 150, 100, 60},   {"disc", 150, 100, 60},  {"disc", 250, 100, 60},
    };
    const InsetNames languages[] = {{"Lamp", "Plate"}, {"Lampe", "Platte"}, {"Lámpara", "Placa"}};
    for (const auto& scene : scenes) {
        const SceneInputs inputs =
            SceneInputs(scene.Ds, scene.Dl, scene.W2l).WithLamp(*LampKind::Named(scene.Kind));
        const int reach = PlateHalfWidth + (PlateHalfWidth + scene.W2l) * scene.Ds / scene.Dl + 4;
        for (int offset = -reach; offset <= reach; ++offset) {
            const LightView view = LookBackAtLight({offset, 1}, inputs);
            const TBitmap plain = DrawLampInset(view);
            std::vector<TColor> lights;
            for (int k = 0; k < view.Light.Count; ++k) {
                lights.push_back(view.Light.Lamps[static_cast<std::size_t>(k)].Light);
            }
            const auto isLight = [&](int x, int y) {
                return std::any_of(lights.begin(), lights.end(), [&](TColor light) {
                    return plain.PixelAt(x, y) == PixelFromColor(light);
                });
            };
            int lampColumns = 0, plateColumns = 0;
            for (int x = 1; x < LampInsetWidth - 1; ++x) {
                bool lit = false;
                for (int y = SilhouetteRow - 2; y < LampInsetHeight - 12; ++y) {
                    lit = lit || (isLight(x, y) && plain.PixelAt(x, SilhouetteRow) != blue);
                }
                lampColumns += lit;
                plateColumns += plain.PixelAt(x, SilhouetteRow) == blue;
            }
            for (const InsetNames& names : languages) {
                SCOPED_TRACE(std::string(scene.Kind) + " " + std::to_string(scene.Ds) + " " +
                             std::to_string(scene.Dl) + " " + std::to_string(scene.W2l) + " from " +
                             std::to_string(offset) + " named " + names.Lamp);
                const WrittenNames found = FindNames(DrawLampInset(view, names), plain);
                // The columns that a name stands over: the one under its middle or, for a name at
                // a side of the picture, every one it covers on the part's side.
                const auto over = [](const NameColumns& name, auto shows) {
                    if (shows(name.Middle())) {
                        return true;
                    }
                    for (int x = name.First; x <= name.Last; ++x) {
                        const bool sideward = x < name.Middle()
                                                  ? name.First <= NameSide
                                                  : name.Last >= LampInsetWidth - 1 - NameSide;
                        if (sideward && shows(x)) {
                            return true;
                        }
                    }
                    return false;
                };
                const auto plateShows = [&](int x) {
                    return plain.PixelAt(x, SilhouetteRow) == blue;
                };
                const auto lampShows = [&](int x) {
                    bool lit = false;
                    for (int y = SilhouetteRow - 2; y < LampInsetHeight - 12; ++y) {
                        lit = lit || isLight(x, y);
                    }
                    return lit && !plateShows(x);
                };
                if (found.Plate.Written()) {
                    EXPECT_TRUE(over(found.Plate, plateShows))
                        << "plate's name at " << found.Plate.First << " to " << found.Plate.Last;
                } else {
                    EXPECT_LT(plateColumns, 40) << "the plate is not named";
                }
                if (found.Lamp.Written()) {
                    EXPECT_TRUE(over(found.Lamp, lampShows))
                        << "lamp's name at " << found.Lamp.First << " to " << found.Lamp.Last;
                } else {
                    EXPECT_EQ(lampColumns, 0) << "the lamp is not named";
                }
                if (found.Lamp.Written() && found.Plate.Written()) {
                    EXPECT_TRUE(found.Lamp.Last < found.Plate.First ||
                                found.Plate.Last < found.Lamp.First)
                        << found.Lamp.First << " to " << found.Lamp.Last << ", "
                        << found.Plate.First << " to " << found.Plate.Last;
                }
            }
        }
    }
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
