#include "ColumnShade.h"
#include "DomainSweep.h"
#include "ShadowScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <vector>

namespace dimmerlin {
namespace {

struct ShadeCase {
    int Column;
    TColor Expected;
};

void ExpectShades(const ShadowScene& scene, std::initializer_list<ShadeCase> cases) {
    for (const ShadeCase& c : cases) {
        EXPECT_EQ(ColumnShade(c.Column, scene), c.Expected) << "column " << c.Column;
    }
}

TEST(ColumnShade, InitialScene) {
    // 422 and 442 are exact whole numbers (102 and 51) that the extended evaluation puts just
    // below, while their mirror columns 502 and 482 keep 102 and 51.
    ExpectShades(ComputeShadowScene(725, 150, 150, 50), {{362, 0xFFFFFF},
                                                         {363, 0xFCFCFC},
                                                         {382, 0xCCCCCC},
                                                         {412, 0x7F7F7F},
                                                         {422, 0x656565},
                                                         {442, 0x323232},
                                                         {461, 0x020202},
                                                         {462, 0x000000},
                                                         {463, 0x020202},
                                                         {482, 0x333333},
                                                         {502, 0x666666},
                                                         {512, 0x7F7F7F},
                                                         {561, 0xFCFCFC},
                                                         {562, 0xFFFFFF},
                                                         {361, 0xFFFFFF},
                                                         {563, 0xFFFFFF}});
}

TEST(ColumnShade, InitialSceneIsSymmetricButForTwoColumns) {
    const ShadowScene scene = ComputeShadowScene(725, 150, 150, 50);
    int asymmetric = 0;
    for (int i = scene.OuterLeftX; i <= scene.AxisX; ++i) {
        if (ColumnShade(i, scene) != ColumnShade(2 * scene.AxisX - i, scene)) {
            ++asymmetric;
            EXPECT_TRUE(i == 422 || i == 442) << i;
        }
    }
    EXPECT_EQ(asymmetric, 2);
}

TEST(ColumnShade, OverlappingPenumbras) {
    ExpectShades(ComputeShadowScene(725, 300, 5, 100), {{-7062, GreyLevel(254)},
                                                        {-4013, GreyLevel(190)},
                                                        {0, GreyLevel(189)},
                                                        {462, GreyLevel(190)},
                                                        {7986, GreyLevel(254)}});
    // Reaches the exact sum 255 * (1 - 117/255) = 138.
    ExpectShades(ComputeShadowScene(725, 8, 6, 96), {{394, GreyLevel(138)}});
}

TEST(ColumnShade, PenumbraOf255Columns) {
    ExpectShades(
        ComputeShadowScene(725, 255, 20, 10),
        {{-8, GreyLevel(254)}, {245, GreyLevel(0)}, {679, GreyLevel(1)}, {932, GreyLevel(254)}});
}

TEST(ColumnShade, ExceptionsOfTheLeftPenumbra) {
    EXPECT_EQ(LeftPenumbraLevel(2, 3), 169);   // exact 170
    EXPECT_EQ(LeftPenumbraLevel(1, 3), 84);    // exact 85
    EXPECT_EQ(LeftPenumbraLevel(2, 5), 101);   // exact 102
    EXPECT_EQ(LeftPenumbraLevel(1, 5), 50);    // exact 51
    EXPECT_EQ(LeftPenumbraLevel(1, 255), 0);   // exact 1
    EXPECT_EQ(LeftPenumbraLevel(11, 17), 165); // double precision would give 164
    EXPECT_EQ(RightPenumbraLevel(2, 3), 170);
    EXPECT_EQ(RightPenumbraLevel(1, 255), 1);
}

TEST(ColumnShade, PointLampCastsAHardShadow) {
    const ShadowScene scene = ComputeShadowScene(725, 150, 150, 0);
    for (int i = scene.OuterLeftX + 1; i < scene.OuterRightX; ++i) {
        ASSERT_EQ(ColumnShade(i, scene), clBlack) << i;
    }
}

// Properties over the whole input domain that each catch a real fault: the band's end columns
// are white, the umbra is black, no penumbra column is white or brighter than 254, and an overlap
// column never exceeds the exact sum of its two contributions nor falls two levels below it.
TEST(ColumnShade, PropertiesOverTheWholeDomain) {
    const DomainSweep sweep;
    for (int ds = MinDs; ds <= MaxDs; ds += 3) {
        for (int dl = MinDl; dl <= MaxDl; dl += 5) {
            for (int w2l = MinW2l; w2l <= MaxW2l; w2l += 4) {
                if (!sweep.Visits(ds, dl, w2l)) {
                    continue;
                }
                const ShadowScene s = ComputeShadowScene(725, ds, dl, w2l);
                ASSERT_EQ(ColumnShade(s.OuterLeftX, s), clWhite);
                ASSERT_EQ(ColumnShade(s.OuterRightX, s), clWhite);
                const std::int64_t leftWidth = s.UmbraLeftX - s.OuterLeftX;
                for (int i = s.OuterLeftX + 1; i < s.OuterRightX; ++i) {
                    const TColor shade = ColumnShade(i, s);
                    const int level = static_cast<int>(shade & 0xFF);
                    ASSERT_EQ(shade, GreyLevel(level));
                    if (s.UmbraLeftX <= i && i <= s.UmbraRightX) {
                        ASSERT_EQ(shade, clBlack) << i;
                        continue;
                    }
                    ASSERT_LE(level, 254) << "Ds " << ds << " Dl " << dl << " W2l " << w2l;
                    if (s.UmbraRightX < i && i < s.UmbraLeftX) {
                        // level <= 255 * (UmbraLeftX - UmbraRightX) / leftWidth < level + 2
                        const std::int64_t exactTimesWidth =
                            255 * std::int64_t{s.UmbraLeftX - s.UmbraRightX};
                        ASSERT_LE(level * leftWidth, exactTimesWidth) << i;
                        ASSERT_GT((level + 2) * leftWidth, exactTimesWidth) << i;
                        ASSERT_LE(level, 190);
                    }
                }
            }
        }
    }
}

// The stepped form must give exactly ColumnShade's colours for any run of columns, starting and
// ending anywhere: inside, outside or across the band.
TEST(ColumnShades, EqualColumnShadeForAnyRunOfColumns) {
    const DomainSweep sweep;
    std::vector<TColor> shades;
    for (int ds = MinDs; ds <= MaxDs; ds += 7) {
        for (int dl = MinDl; dl <= MaxDl; dl += 11) {
            for (int w2l = MinW2l; w2l <= MaxW2l; w2l += 9) {
                if (!sweep.Visits(ds, dl, w2l)) {
                    continue;
                }
                const ShadowScene s = ComputeShadowScene(725, ds, dl, w2l);
                const int starts[] = {s.OuterLeftX - 3,
                                      s.OuterLeftX,
                                      s.OuterLeftX + 1,
                                      (s.OuterLeftX + s.UmbraLeftX) / 2,
                                      s.UmbraRightX + 1,
                                      s.AxisX,
                                      0};
                for (const int first : starts) {
                    const int last = std::max(first, s.OuterRightX + 2) - (first % 3);
                    shades.assign(static_cast<std::size_t>(last - first + 1), 1);
                    ColumnShades(s, first, last, shades.data());
                    for (int i = first; i <= last; ++i) {
                        ASSERT_EQ(shades[static_cast<std::size_t>(i - first)], ColumnShade(i, s))
                            << "Ds " << ds << " Dl " << dl << " W2l " << w2l << " from " << first
                            << " column " << i;
                    }
                }
            }
        }
    }
    ColumnShades(ComputeShadowScene(725, 150, 150, 50), 10, 9, nullptr); // an empty run
}

#if LDBL_MANT_DIG == 64
// Where long double is the x87 extended format, the integer form must give exactly the levels of
// the extended evaluation for every penumbra width and every column inside it.
TEST(ColumnShade, IntegerFormMatchesExtendedPrecision) {
    const DomainSweep sweep;
    for (int width = 2; width <= 16000; ++width) {
        // The quick run takes every penumbra as wide as the designed picture, and a sample above.
        if (width > 725 && !sweep.VisitsValue(width, 2, 16000)) {
            continue;
        }
        const long double denominator = width;
        for (int offset = 1; offset < width; ++offset) {
            // Left penumbra: the column lies `width - offset` columns inside from OuterLeftX.
            const long double left =
                (1.0L - static_cast<long double>(width - offset) / denominator) * 255.0L;
            const long double right = static_cast<long double>(offset) / denominator * 255.0L;
            if (LeftPenumbraLevel(offset, width) != static_cast<int>(left) ||
                RightPenumbraLevel(offset, width) != static_cast<int>(right)) {
                FAIL() << "width " << width << ", offset " << offset;
            }
        }
    }
}
#endif

} // namespace
} // namespace dimmerlin
