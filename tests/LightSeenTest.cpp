#include "LightSeen.h"
#include "ColourName.h"
#include "ColumnShade.h"
#include "LampKind.h"
#include "SceneLight.h"
#include "ShadowScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

TEST(LampKind, NamesAndStepsThroughEveryKind) {
    std::vector<std::string> names;
    LampKind kind = LampKind::Strip();
    do {
        names.push_back(kind.Name());
        ASSERT_EQ(LampKind::Named(kind.Name()), kind) << kind.Name();
        kind = kind.Next();
    } while (kind != LampKind::Strip());
    EXPECT_EQ(names, (std::vector<std::string>{"strip", "2", "3", "4", "5", "6", "7", "8", "9",
                                               "rgb", "disc"}));
    for (const char* refused : {"", "0", "1", "10", "Strip", "RGB", " 2", "disk"}) {
        EXPECT_EQ(LampKind::Named(refused), std::nullopt) << refused;
    }
    EXPECT_THROW(LampKind::Points(1), std::out_of_range);
    EXPECT_THROW(LampKind::Points(10), std::out_of_range);
}

TEST(SceneLight, PointLampsSpreadEvenlyWithTheOuterTwoAtTheStripsEnds) {
    const SceneLight four = LightOf(LampKind::Points(4), 60);
    ASSERT_EQ(four.Count, 4);
    const double expected[] = {-60, -20, 20, 60};
    for (int k = 0; k < 4; ++k) {
        const LampSource& lamp = four.Lamps[k];
        EXPECT_EQ(lamp.Form, LampForm::Point);
        EXPECT_DOUBLE_EQ(static_cast<double>(lamp.PositionNumerator) / lamp.PositionDenominator,
                         expected[k]);
        EXPECT_EQ(lamp.Light, clWhite);
    }
    const SceneLight rgb = LightOf(LampKind::Rgb(), 30);
    ASSERT_EQ(rgb.Count, 3);
    EXPECT_EQ(rgb.Lamps[0], (LampSource{LampForm::Point, -30, 1, 0, clRed}));
    EXPECT_EQ(rgb.Lamps[1], (LampSource{LampForm::Point, 0, 1, 0, clGreen}));
    EXPECT_EQ(rgb.Lamps[2], (LampSource{LampForm::Point, 30, 1, 0, clBlue}));
}

// The rule written out once more, with every position an exact fraction: the lamp at
// e = W2l (2k - (n - 1)) / (n - 1) is seen from x when |e Ds + x Dl| > 25 (Ds + Dl).
int LampsSeenByTheRule(int n, int x, const SceneInputs& scene) {
    const long long Ds = scene.Ds(), Dl = scene.Dl(), W2l = scene.W2l();
    int seen = 0;
    for (int k = 0; k < n; ++k) {
        const long long positionTimesGaps = W2l * (2 * k - (n - 1));
        const long long crossingTimesGaps = positionTimesGaps * Ds + x * Dl * (n - 1);
        seen += std::llabs(crossingTimesGaps) > 25 * (Ds + Dl) * (n - 1) ? 1 : 0;
    }
    return seen;
}

struct LightScene {
    int Width, Ds, Dl, W2l;
};

// The plate against the screen, a point lamp, the start, overlapping penumbras, a lamp just
// wider than the plate and a picture wider than the band.
const LightScene lightScenes[] = {{725, 0, 150, 50},  {725, 150, 150, 0}, {725, 150, 150, 50},
                                  {725, 300, 5, 100}, {725, 8, 6, 96},    {725, 100, 50, 10},
                                  {725, 1, 7, 1},     {9000, 250, 20, 60}};

std::vector<TColor> RowOfColours(const ShadowScene& scene, const SceneLight& light, int first,
                                 int last) {
    std::vector<TColor> row(last - first + 1);
    LightColours(scene, light, first, last, row.data());
    return row;
}

TEST(LightColours, PointLampsGiveTheGreyOfThePartOfTheLampsSeen) {
    for (const LightScene& s : lightScenes) {
        const ShadowScene scene = ComputeShadowScene(s.Width, s.Ds, s.Dl, s.W2l);
        for (int n = MinPointLamps; n <= MaxPointLamps; ++n) {
            const int first = scene.OuterLeftX - 3, last = scene.OuterRightX + 3;
            const std::vector<TColor> row =
                RowOfColours(scene, LightOf(LampKind::Points(n), s.W2l), first, last);
            for (int i = first; i <= last; ++i) {
                const int k = LampsSeenByTheRule(n, i - scene.AxisX, scene.Inputs);
                ASSERT_EQ(row[i - first], GreyLevel(255 * k / n))
                    << "n " << n << ", column " << i << ", scene " << s.Ds << " " << s.Dl << " "
                    << s.W2l;
            }
        }
    }
}

TEST(LightColours, EveryPointOutsideTheStripsBandSeesEveryLamp) {
    for (const LightScene& s : lightScenes) {
        const ShadowScene scene = ComputeShadowScene(s.Width, s.Ds, s.Dl, s.W2l);
        for (LampKind kind :
             {LampKind::Points(2), LampKind::Points(9), LampKind::Rgb(), LampKind::Disc()}) {
            const SceneLight light = LightOf(kind, s.W2l);
            for (int i : {scene.OuterLeftX - 1, scene.OuterRightX + 1, scene.OuterLeftX - 1000}) {
                EXPECT_EQ(LightColour(light, {std::int64_t{i} - scene.AxisX, 1}, scene.Inputs),
                          clWhite)
                    << kind.Name() << ", column " << i;
            }
        }
    }
}

TEST(LightColours, RedGreenAndBlueLampsMixWhereSomeAreHidden) {
    // Width 725 puts the axis at column 462. At Ds 150, Dl 150 a lamp at e is hidden from x for
    // |e + x| <= 50: with W2l 50 the red lamp for x in 0..100, the green one for -50..50 and the
    // blue one for -100..0; with W2l 100 the red one for 50..150 and the blue one for -150..-50.
    const struct {
        int W2l;
        int Offset;
        TColor Expected;
        const char* Seen;
    } cases[] = {
        {50, -101, clWhite, "all three"}, {50, -75, 0x00FFFF, "red and green: yellow"},
        {50, -25, clRed, "red alone"},    {50, 0, clBlack, "none"},
        {50, 25, clBlue, "blue alone"},   {50, 75, 0xFFFF00, "green and blue: cyan"},
        {50, 101, clWhite, "all three"},  {100, 0, 0xFF00FF, "red and blue: magenta"},
        {100, -50, clRed, "red alone"},   {100, 50, clBlue, "blue alone"},
        {100, -100, 0x00FFFF, "yellow"},  {100, 100, 0xFFFF00, "cyan"},
    };
    for (const auto& c : cases) {
        const ShadowScene scene = ComputeShadowScene(725, 150, 150, c.W2l);
        const std::vector<TColor> row =
            RowOfColours(scene, LightOf(LampKind::Rgb(), c.W2l), 462 + c.Offset, 462 + c.Offset);
        EXPECT_EQ(row[0], c.Expected) << "W2l " << c.W2l << ", x " << c.Offset << ": " << c.Seen;
    }
}

TEST(LightColours, NoPointOfARowWithGreenInTheMiddleSeesGreenAlone) {
    for (const LightScene& s : lightScenes) {
        const ShadowScene scene = ComputeShadowScene(s.Width, s.Ds, s.Dl, s.W2l);
        const std::vector<TColor> row = RowOfColours(scene, LightOf(LampKind::Rgb(), s.W2l),
                                                     scene.OuterLeftX, scene.OuterRightX);
        for (std::size_t i = 0; i < row.size(); ++i) {
            ASSERT_NE(row[i], clGreen) << "column " << scene.OuterLeftX + int(i);
        }
    }
}

TEST(DiscSeen, MatchesTheCircularSegmentsAtWorkedPoints) {
    // At Ds 150, Dl 150 the plate hides the lamp's points u in [-50 - x, 50 - x]; the disc has
    // radius 50. Seen from x = -50 it hides the right half; from x = -25 all but the segment
    // left of u = -25, whose area is R^2 (acos(1/2) - sqrt(3)/4) = 0.19550 of the disc; from
    // x = -75 that segment is what is hidden.
    const double segment = (std::acos(0.5) - std::sqrt(3.0) / 4) / std::numbers::pi;
    const SceneInputs scene(150, 150, 50);
    const struct {
        int Offset;
        DiscSight::Amount Amount;
        double Part;
        TColor Colour;
    } cases[] = {
        {0, DiscSight::Amount::None, 0, clBlack},
        {-50, DiscSight::Amount::Part, 0.5, GreyLevel(127)},
        {50, DiscSight::Amount::Part, 0.5, GreyLevel(127)},
        {-25, DiscSight::Amount::Part, segment, GreyLevel(49)},
        {-75, DiscSight::Amount::Part, 1 - segment, GreyLevel(205)},
        {-100, DiscSight::Amount::Whole, 1, clWhite},
        {101, DiscSight::Amount::Whole, 1, clWhite},
    };
    const SceneLight disc = LightOf(LampKind::Disc(), 50);
    for (const auto& c : cases) {
        const DiscSight sight = DiscSeen({c.Offset, 1}, scene);
        EXPECT_EQ(sight.Seen, c.Amount) << c.Offset;
        EXPECT_NEAR(sight.Part, c.Part, 1e-12) << c.Offset;
        EXPECT_EQ(LightColour(disc, {c.Offset, 1}, scene), c.Colour) << c.Offset;
    }
}

TEST(DiscSeen, APartSeenIsNeitherBlackNorWhiteAndTheGreyRisesOutward) {
    for (const LightScene& s : lightScenes) {
        const ShadowScene scene = ComputeShadowScene(s.Width, s.Ds, s.Dl, s.W2l);
        const std::vector<TColor> row = RowOfColours(scene, LightOf(LampKind::Disc(), s.W2l),
                                                     scene.OuterLeftX, scene.OuterRightX);
        for (int i = scene.OuterLeftX; i <= scene.OuterRightX; ++i) {
            const DiscSight sight = DiscSeen({std::int64_t{i} - scene.AxisX, 1}, scene.Inputs);
            const TColor colour = row[i - scene.OuterLeftX];
            const int level = static_cast<int>(colour & 0xFF);
            ASSERT_EQ(colour, GreyLevel(level));
            if (sight.Seen == DiscSight::Amount::Part) {
                ASSERT_GE(level, 1) << i;
                ASSERT_LE(level, 254) << i;
                ASSERT_LE(std::abs(level - 255 * sight.Part), 1.0) << i;
            } else {
                ASSERT_EQ(level, sight.Seen == DiscSight::Amount::Whole ? 255 : 0) << i;
            }
            // Moving away from the axis the plate's shadow on the lamp's plane slides off the
            // disc, so no outer column is darker than an inner one.
            if (i > scene.OuterLeftX && i <= scene.AxisX) {
                ASSERT_LE(level, static_cast<int>(row[i - 1 - scene.OuterLeftX] & 0xFF)) << i;
            }
        }
    }
}

TEST(LightColours, TheStripKeepsTheDesignedGreys) {
    for (const LightScene& s : lightScenes) {
        const ShadowScene scene = ComputeShadowScene(s.Width, s.Ds, s.Dl, s.W2l);
        const int first = scene.OuterLeftX - 2, last = scene.OuterLeftX + 600;
        const std::vector<TColor> row =
            RowOfColours(scene, LightOf(LampKind::Strip(), s.W2l), first, last);
        for (int i = first; i <= last; ++i) {
            ASSERT_EQ(row[i - first], ColumnShade(i, scene)) << i;
        }
    }
}

} // namespace
} // namespace dimmerlin

namespace dimmerlin {
namespace {

TEST(ColourName, NamesEveryMixOfFullChannelsAndNothingElse) {
    const struct {
        TColor Colour;
        std::string_view Name;
    } cases[] = {
        {clBlack, "black"},   {clRed, "red"},     {clGreen, "green"},    {clBlue, "blue"},
        {0x00FFFF, "yellow"}, {0xFFFF00, "cyan"}, {0xFF00FF, "magenta"}, {clWhite, "white"},
        {0x808080, ""},       {0x0000FE, ""},     {0x01FFFF, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourName(c.Colour), c.Name) << std::hex << c.Colour;
    }
}

} // namespace
} // namespace dimmerlin
