/*
 * Checks ComputeShadowScene against worked values, and checks the truncating division and the
 * BaseY that the figures rest on. It also checks the points of the figures drawn from a scene: the
 * base line, plate, lamp and limiting rays. BrokenInvariant returns the first rule of the geometry
 * that a scene breaks, as a sentence, or null; the sweep uses it to name the broken rule and stop
 * at the first failure. A last test runs the largest width with the widest spreads, under the
 * sanitizer build, to catch overflow.
 */
#include "ShadowScene.h"
#include "Division.h"
#include "DomainSweep.h"
#include "SceneFigures.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace dimmerlin {
namespace {

// One parameter of the suite: a name that serves as the test's name and is printed by PrintTo, the
// area's width, the three inputs, and the expected scene without its inputs.
struct SceneCase {
    const char* Name;
    int Width, Ds, Dl, W2l;
    ShadowScene Expected;

    friend void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.Name; }
};

class SceneValues : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneValues, MatchTheWorkedExamples) {
    const SceneCase& c = GetParam();
    // The inputs are filled in from the case, so the table need not write them twice.
    ShadowScene expected = c.Expected;
    expected.Inputs = SceneInputs(c.Ds, c.Dl, c.W2l);
    EXPECT_EQ(ComputeShadowScene(c.Width, c.Ds, c.Dl, c.W2l), expected);
}

// Fields: AxisX, OuterSpread, InnerSpread, OuterLeftX, UmbraLeftX, UmbraRightX, OuterRightX,
// ShadowHeight; the inputs are filled in from the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneValues,
    testing::Values(
        SceneCase{"initial", 725, 150, 150, 50, {462, 75, 25, 362, 462, 462, 562, 50, {}}},
        SceneCase{"plateOnScreen", 725, 0, 150, 50, {462, 0, 0, 437, 437, 487, 487, 25, {}}},
        SceneCase{"pointLamp", 725, 150, 150, 0, {462, 25, -25, 412, 412, 512, 512, 50, {}}},
        SceneCase{
            "extreme", 725, 300, 5, 100, {462, 7500, 4500, -7063, 4937, -4013, 7987, 1525, {}}},
        // -1500 div 50 is -30 exactly; the product is divided once, not Ds div Dl first.
        SceneCase{"negativeInner", 725, 100, 50, 10, {462, 70, -30, 367, 407, 517, 557, 75, {}}},
        // -25 div 7 truncates to -3, not -4, so the point lamp's edges still coincide.
        SceneCase{"truncation", 725, 1, 7, 0, {462, 3, -3, 434, 434, 490, 490, 28, {}}},
        SceneCase{"oddWidth", 724, 150, 150, 50, {462, 75, 25, 362, 462, 462, 562, 50, {}}},
        SceneCase{"zeroWidth", 0, 150, 150, 50, {100, 75, 25, 0, 100, 100, 200, 50, {}}}),
    [](const testing::TestParamInfo<SceneCase>& info) { return info.param.Name; });

// Div truncates toward zero, as C++'s / does: -5 div 4 is -1, not -2. The BaseY values agree with
// 50 + x div 4: -5 gives 49, -3 gives 50, 725 gives 231.
TEST(Division, TruncatesTowardZero) {
    EXPECT_EQ(Div(-5, 4), -1);
    EXPECT_EQ(Div(5, -4), -1);
    EXPECT_EQ(Div(-25, 7), -3);
    EXPECT_EQ(BaseY(-5), 49);
    EXPECT_EQ(BaseY(-7063), -1715);
    EXPECT_EQ(BaseY(-3), 50);
    EXPECT_EQ(BaseY(725), 231);
}

TEST(SceneFigures, InitialValues) {
    const ShadowScene scene = ComputeShadowScene(725, 150, 150, 50);
    // The line ends one column past the width, and its y, 231, agrees with BaseY(726) = 50 + 181.
    const Segment base = BaseLine(725);
    EXPECT_EQ(base.From, (Point{0, 50}));
    EXPECT_EQ(base.To, (Point{726, 231}));
    // The first two corners are the plate's ends on the base line, AxisX ∓ 25, moved back by Ds in
    // x and down by Ds in y: 437 - 150 = 287 and BaseY(437) + 150 = 159 + 150 = 309. The other two
    // corners stand 25 above them.
    EXPECT_EQ(PlateQuad(scene), (Quad{{{287, 309}, {337, 321}, {337, 296}, {287, 284}}}));
    const LampEnds lamp = LampEndPoints(scene);
    // The lamp's ends lie W2l either side of the axis, moved by Ds + Dl = 300: 512 - 300 = 212 and
    // BaseY(512) + 300 = 178 + 300 = 478.
    EXPECT_EQ(lamp.Right, (Point{212, 478}));
    EXPECT_EQ(lamp.Left, (Point{112, 453}));
    EXPECT_EQ(LampQuad(scene), (Quad{{{111, 454}, {211, 479}, {213, 477}, {113, 452}}}));
    const LimitingRays rays = LimitingRayPaths(scene);
    // Each path starts at an outer shadow edge on the base line, goes through the lamp end on the
    // far side, and ends at the axis on the base line, (462, BaseY(462)) = (462, 165).
    EXPECT_EQ(rays.FromRightEnd, (RayPath{{{362, 140}, {212, 478}, {462, 165}}}));
    EXPECT_EQ(rays.FromLeftEnd, (RayPath{{{562, 190}, {112, 453}, {462, 165}}}));
}

TEST(SceneFigures, PointLampMarkerSitsWhereBothEndsMeet) {
    const ShadowScene scene = ComputeShadowScene(725, 150, 150, 0);
    // With W2l 0 both ends fall on the axis: 462 - 300 = 162 and BaseY(462) + 300 = 465.
    EXPECT_EQ(PointLampCentre(scene), (Point{162, 465}));
    const LampEnds lamp = LampEndPoints(scene);
    EXPECT_EQ(lamp.Left, lamp.Right);
    EXPECT_EQ(lamp.Left, (Point{162, 465}));
}

TEST(SceneFigures, PlateOnScreenStandsOnTheBaseLine) {
    const ShadowScene scene = ComputeShadowScene(725, 0, 150, 50);
    const Quad plate = PlateQuad(scene);
    // With Ds 0 nothing is moved back, so the plate's foot lies on the base line at AxisX ∓ 25.
    EXPECT_EQ(plate[0], (Point{437, BaseY(437)}));
    EXPECT_EQ(plate[1], (Point{487, BaseY(487)}));
}

TEST(SceneFigures, BaseYIsTakenBeforeTheDepthOffset) {
    // 4 * 37 = 148: the lateral positions AxisX - 25 and AxisX - 25 - Ds fall in different
    // quarters, so taking BaseY after the offset would move the corner.
    const ShadowScene scene = ComputeShadowScene(725, 37, 150, 50);
    // BaseY(437) is 159 and BaseY(400) is 150, so the corner is (400, 196), not (400, 187).
    EXPECT_EQ(PlateQuad(scene)[0], (Point{437 - 37, BaseY(437) + 37}));
    EXPECT_NE(BaseY(437), BaseY(437 - 37));
}

// The invariant of the geometry that the scene breaks, or none. Each is named, so that a failure
// says which one broke.
const char* BrokenInvariant(const ShadowScene& s) {
    // Plain ints, so the height check below uses integer division, as the scene does.
    const int ds = s.Inputs.Ds(), dl = s.Inputs.Dl(), w2l = s.Inputs.W2l();
    const int twiceAxis = 2 * s.AxisX;
    if (s.OuterLeftX + s.OuterRightX != twiceAxis) {
        return "the outer edges lie mirrored about the axis";
    }
    if (s.UmbraLeftX + s.UmbraRightX != twiceAxis) {
        return "the umbra's edges lie mirrored about the axis";
    }
    if (s.OuterLeftX > s.UmbraLeftX || s.UmbraRightX > s.OuterRightX) {
        return "each outer edge lies outside its umbra edge";
    }
    if ((s.OuterLeftX == s.UmbraLeftX) != (s.InnerSpread == -s.OuterSpread)) {
        return "outer and umbra edges meet exactly when the spreads cancel";
    }
    // At start 2 (25 + 75) = 200, which is 562 - 362.
    if (s.OuterRightX - s.OuterLeftX != 2 * (25 + s.OuterSpread)) {
        return "the shadow is the plate's width plus both outer spreads";
    }
    if (s.OuterRightX - s.OuterLeftX < 50) {
        return "the shadow is at least as wide as the plate";
    }
    // 25 is half the plate, so an inner spread past it puts the umbra's left edge right of its
    // right edge, as in the extreme case with edges 4937 and -4013.
    if ((s.UmbraLeftX > s.UmbraRightX) != (s.InnerSpread > 25)) {
        return "the penumbras overlap exactly when the inner spread exceeds 25";
    }
    // The division truncates: with Ds 1 and Dl 300, 25 / 300 is 0 and the height is 25.
    if (s.ShadowHeight != 25 + 25 * ds / dl || s.ShadowHeight < 25) {
        return "the band's height is 25 + 25 Ds div Dl, at least 25";
    }
    // Follows from the previous rule, since 25 Ds < Dl makes the quotient 0; it is kept as a named
    // check of its own.
    if (25 * ds < dl && s.ShadowHeight != 25) {
        return "the band's height is 25 when 25 Ds < Dl";
    }
    if ((w2l == 0 || ds == 0) && s.OuterLeftX != s.UmbraLeftX) {
        return "a point lamp or a plate on the screen casts no penumbra";
    }
    return nullptr;
}

// The invariants of the geometry over the whole input domain at several widths.
TEST(SceneInvariants, HoldForEveryInputInRange) {
    const DomainSweep sweep;
    // Widths 0 and 1 give areas with no column or one; the zeroWidth case shows the axis at 100
    // even then.
    for (const int width : {0, 1, 724, 725, 1920, 16384}) {
        for (int ds = MinDs; ds <= MaxDs; ++ds) {
            for (int dl = MinDl; dl <= MaxDl; ++dl) {
                for (int w2l = MinW2l; w2l <= MaxW2l; ++w2l) {
                    // DomainSweep decides which triples are visited.
                    if (!sweep.Visits(ds, dl, w2l)) {
                        continue;
                    }
                    const char* broken =
                        BrokenInvariant(ComputeShadowScene(width, SceneInputs(ds, dl, w2l)));
                    if (broken) {
                        ADD_FAILURE() << "broken: " << broken << ", at Width " << width << ", Ds "
                                      << ds << ", Dl " << dl << ", W2l " << w2l;
                        // Stops at the first broken scene, so a fault is reported once rather than
                        // for every triple.
                        return;
                    }
                }
            }
        }
    }
}

// The check names the invariant that a faulty scene breaks.
TEST(SceneInvariants, NameTheOneBroken) {
    // Each change below is picked so that every earlier rule still holds and the named one is the
    // first to fail.
    ShadowScene s = ComputeShadowScene(725, 150, 150, 50);
    EXPECT_EQ(BrokenInvariant(s), nullptr);
    s.OuterRightX += 1;
    EXPECT_STREQ(BrokenInvariant(s), "the outer edges lie mirrored about the axis");
    s = ComputeShadowScene(725, 150, 150, 0);
    // Moving both umbra edges in by one keeps them mirrored and inside the outer edges, 412 < 413
    // and 511 < 512, while the spreads 25 and -25 still cancel.
    s.UmbraLeftX += 1;
    s.UmbraRightX -= 1;
    EXPECT_STREQ(BrokenInvariant(s), "outer and umbra edges meet exactly when the spreads cancel");
    s = ComputeShadowScene(725, 1, 300, 50);
    // Ds 1 and Dl 300 make the height 25, so 26 breaks the formula.
    s.ShadowHeight = 26;
    EXPECT_STREQ(BrokenInvariant(s), "the band's height is 25 + 25 Ds div Dl, at least 25");
}

TEST(SceneInvariants, EqualEdgesWhenTheQuotientsCancel) {
    // With Dl 300 both spreads truncate to 0, so the edges meet.
    EXPECT_EQ(ComputeShadowScene(725, 1, 300, 1).OuterLeftX,
              ComputeShadowScene(725, 1, 300, 1).UmbraLeftX);
    // 3 and -3 are the truncated spreads whose penumbras no column shows.
    const ShadowScene s = ComputeShadowScene(725, 1, 7, 1);
    EXPECT_EQ(s.OuterSpread, 3);
    EXPECT_EQ(s.InnerSpread, -3);
    EXPECT_EQ(s.OuterLeftX, s.UmbraLeftX);
}

// The largest width the model accepts must not overflow anywhere in the scene or its figures;
// the sanitizer build turns any overflow into a failure.
TEST(SceneLimits, LargestWidthDoesNotOverflow) {
    // The most Ds, the least Dl and the most W2l give the widest spreads at the widest area.
    const ShadowScene s = ComputeShadowScene(MaxWidth, MaxDs, MinDl, MaxW2l);
    EXPECT_EQ(s.OuterLeftX + s.OuterRightX, 2 * s.AxisX);
    // The axis is the largest value whose double still fits in an int.
    EXPECT_EQ(2 * s.AxisX, INT_MAX - 1);
    const Segment base = BaseLine(MaxWidth);
    EXPECT_EQ(base.To.X, MaxWidth + 1);
    const Quad lamp = LampQuad(s);
    // The lamp's corner 2 stays right of corner 0, so no coordinate has wrapped around.
    EXPECT_GT(lamp[2].X, lamp[0].X);
}

} // namespace
} // namespace dimmerlin
