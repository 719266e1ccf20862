#include "LampView.h"
#include "ColumnShade.h"
#include "DomainSweep.h"
#include "ShadowScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace dimmerlin {
namespace {

struct ViewCase {
    int Column, Ds, Dl, W2l;
    ColumnZone Zone;
    Fraction Seen;
    std::vector<LampSpan> Visible; // in the view's own units (times Ds)
};

std::vector<LampSpan> VisibleSpans(const LampView& view) {
    return {view.Visible, view.Visible + view.VisibleCount};
}

TEST(LampViewTest, WorkedViews) {
    const ViewCase cases[] = {
        // The start values: the outer edges at 362 and 562, the umbra the single column 462.
        {362, 150, 150, 50, ColumnZone::Lit, {1, 1}, {{-7500, 7500}}},
        {363, 150, 150, 50, ColumnZone::LeftPenumbra, {99, 100}, {{-7500, 7350}}},
        {412, 150, 150, 50, ColumnZone::LeftPenumbra, {1, 2}, {{-7500, 0}}},
        {462, 150, 150, 50, ColumnZone::Umbra, {0, 1}, {}},
        {512, 150, 150, 50, ColumnZone::RightPenumbra, {1, 2}, {{0, 7500}}},
        {700, 150, 150, 50, ColumnZone::Lit, {1, 1}, {{-7500, 7500}}},
        // Overlapping penumbras: the plate hides a middle part of 50 5/6 of the lamp's 200.
        {462, 300, 5, 100, ColumnZone::BothPenumbras, {179, 240}, {{-30000, -7625}, {7625, 30000}}},
        // A point lamp is seen or hidden whole; a ray that grazes the plate's edge passes.
        {462, 150, 150, 0, ColumnZone::Umbra, {0, 1}, {}},
        {412, 150, 150, 0, ColumnZone::Lit, {1, 1}, {{0, 0}}},
        {413, 150, 150, 0, ColumnZone::Umbra, {0, 1}, {}},
        // The plate against the screen hides everything from the points behind it.
        {437, 0, 150, 50, ColumnZone::Lit, {1, 1}, {{-50, 50}}},
        {438, 0, 150, 50, ColumnZone::Umbra, {0, 1}, {}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "column " << c.Column << " of " << c.Ds << " " << c.Dl << " " << c.W2l);
        const LampView view = LookBackAtLamp(c.Column, ComputeShadowScene(725, c.Ds, c.Dl, c.W2l));
        EXPECT_EQ(view.Zone, c.Zone);
        EXPECT_EQ(view.Seen, c.Seen);
        EXPECT_EQ(VisibleSpans(view), c.Visible);
    }
}

TEST(LampViewTest, PlateSilhouette) {
    // From column 412 of the start scene the plate covers the lamp's line from 0 to 100.
    const LampView view = LookBackAtLamp(412, ComputeShadowScene(725, 150, 150, 50));
    EXPECT_TRUE(view.PlateInSight);
    EXPECT_EQ(view.Denominator, 150);
    EXPECT_EQ(view.Lamp, (LampSpan{-7500, 7500}));
    EXPECT_EQ(view.Plate, (LampSpan{0, 15000}));
    EXPECT_FALSE(LookBackAtLamp(400, ComputeShadowScene(725, 0, 150, 50)).PlateInSight);
}

// A view drawn at another scale asks from a point between two columns: a whole offset in any
// denominator sees what the column sees, and a half column between two neighbours sees a part
// between theirs (the start values' left penumbra, where the part seen grows by 1/100 a column).
TEST(LampViewTest, FromScreenOffsetsAtOtherScales) {
    for (const int column : {300, 362, 363, 411, 437, 462, 530, 700}) {
        for (const int ds : {0, 1, 150, 300}) {
            for (const std::int64_t denominator : {1, 3, 1450}) {
                SCOPED_TRACE(::testing::Message() << column << " " << ds << " /" << denominator);
                const LampView whole = LookBackAtLamp(column, ComputeShadowScene(725, ds, 150, 50));
                const LampView scaled = LookBackFromScreen(
                    {(column - 462) * denominator, denominator}, SceneInputs(ds, 150, 50));
                EXPECT_EQ(scaled.Zone, whole.Zone);
                EXPECT_EQ(scaled.Seen, whole.Seen);
                EXPECT_EQ(scaled.PlateInSight, whole.PlateInSight);
                EXPECT_EQ(scaled.Denominator, whole.Denominator * denominator);
            }
        }
    }
    const LampView between =
        LookBackFromScreen({2 * (400 - 462) + 1, 2}, SceneInputs(150, 150, 50));
    EXPECT_EQ(between.Zone, ColumnZone::LeftPenumbra);
    EXPECT_EQ(between.Seen, (Fraction{123, 200}));
}

TEST(LampViewTest, SeenPercentNeverCallsAPartNothingOrAll) {
    const std::pair<Fraction, int> cases[] = {
        {{0, 1}, 0},      {{1, 1}, 100},  {{1, 2}, 50},      {{37, 100}, 37},
        {{179, 240}, 75}, {{1, 1000}, 1}, {{999, 1000}, 99},
    };
    for (const auto& [seen, percent] : cases) {
        EXPECT_EQ(SeenPercent(seen), percent) << seen.Numerator << "/" << seen.Denominator;
    }
}

// ColumnShade's level before its truncation to a whole number: the same linear ramps between
// the scene's whole-pixel edges.
double UntruncatedLevel(int i, const ShadowScene& s) {
    if (i <= s.OuterLeftX || i >= s.OuterRightX) {
        return 255;
    }
    if (s.UmbraLeftX <= i && i <= s.UmbraRightX) {
        return 0;
    }
    double level = 0;
    if (s.OuterLeftX < i && i < s.UmbraLeftX) {
        level += 255.0 * (s.UmbraLeftX - i) / (s.UmbraLeftX - s.OuterLeftX);
    }
    if (s.UmbraRightX < i && i < s.OuterRightX) {
        level += 255.0 * (i - s.UmbraRightX) / (s.OuterRightX - s.UmbraRightX);
    }
    return level;
}

int Level(TColor colour) {
    return static_cast<int>(colour & 0xFF);
}

// The grey that the diagram paints agrees with the part of the lamp that each point sees, up to
// the truncation of the edges to whole columns. With W = 2 W2l Ds / Dl the exact width of a
// penumbra:
//   - W > 0: ColumnShade's level differs from 255 * Seen by less than 2 + 510 / W levels (510 / W
//     from moving each edge by less than a column, 2 from the truncation of up to two
//     contributions);
//   - W = 0 (a point lamp, or the plate against the screen): they are equal, except on a column
//     less than one column from an exact edge of the shadow.
// Between the exact edges and the whole-pixel edges both the exact fraction and ColumnShade's
// untruncated level are linear in the column, so their difference is largest on the columns
// next to those edges (the whole-pixel edge is the floor or the ceiling of the exact one); the
// test checks all of those for every scene at the designed width (a sample of them in the quick
// run).
TEST(LampViewTest, AgreesWithColumnShadeOverTheWholeDomain) {
    constexpr int Width = 725;
    const DomainSweep sweep;
    for (int W2l = MinW2l; W2l <= MaxW2l; ++W2l) {
        for (int Ds = MinDs; Ds <= MaxDs; ++Ds) {
            for (int Dl = MinDl; Dl <= MaxDl; ++Dl) {
                if (!sweep.Visits(Ds, Dl, W2l)) {
                    continue;
                }
                const ShadowScene scene = ComputeShadowScene(Width, Ds, Dl, W2l);
                const double outer = 25 + (W2l + 25.0) * Ds / Dl;
                const double inner = 25 - (W2l - 25.0) * Ds / Dl;
                const double exactEdges[] = {scene.AxisX - outer, scene.AxisX - inner,
                                             scene.AxisX + inner, scene.AxisX + outer};
                const double penumbra = 2.0 * W2l * Ds / Dl;
                for (const double edge : exactEdges) {
                    // The whole-pixel edge is the exact one's floor or ceiling.
                    const int first = static_cast<int>(std::floor(edge)) - 1;
                    for (int i = first; i <= first + 3; ++i) {
                        const LampView view = LookBackAtLamp(i, scene);
                        const double seen = 255.0 * static_cast<double>(view.Seen.Numerator) /
                                            static_cast<double>(view.Seen.Denominator);
                        const int level = Level(ColumnShade(i, scene));
                        // Plain comparisons, and a gtest assertion only on a failure: this
                        // loop runs some 150 million times in a whole sweep.
                        bool agrees = true;
                        if (penumbra == 0) {
                            double nearest = 1;
                            for (const double e : exactEdges) {
                                nearest = std::min(nearest, std::abs(i - e));
                            }
                            agrees = level == seen || nearest < 1;
                        } else {
                            agrees = std::abs(UntruncatedLevel(i, scene) - seen) < 510 / penumbra &&
                                     std::abs(level - seen) < 2 + 510 / penumbra;
                        }
                        if (!agrees) {
                            FAIL() << "column " << i << " of " << Ds << " " << Dl << " " << W2l
                                   << ": level " << level << ", untruncated "
                                   << UntruncatedLevel(i, scene) << ", seen " << seen;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace dimmerlin
