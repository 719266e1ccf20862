#include "ShadowMeasures.h"
#include "DomainSweep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dimmerlin {
namespace {

struct MeasuresCase {
    int Ds, Dl, W2l;
    ShadowMeasures Expected;
};

TEST(ShadowMeasuresTest, WorkedScenes) {
    const MeasuresCase cases[] = {
        // The start values: the penumbras just meet in the single black column 462.
        {150, 150, 50, {ShadowCase::PenumbrasMeet, 0, 0, 100, 200, 50}},
        {150, 150, 0, {ShadowCase::HardShadow, 100, 0, 0, 100, 50}},
        {0, 150, 50, {ShadowCase::HardShadow, 50, 0, 0, 50, 25}},
        {100, 50, 10, {ShadowCase::UmbraAndPenumbras, 110, 0, 40, 190, 75}},
        // No umbra: the penumbras overlap from -4013 to 4937.
        {300, 5, 100, {ShadowCase::PenumbrasOverlap, 0, 8950, 12000, 15050, 1525}},
        // The two truncated spreads cancel (3 and -3, 4 and -4): a lamp of width 2 casts
        // penumbras of 0.29 and 0.33 pixels, which no column shows.
        {1, 7, 1, {ShadowCase::PenumbrasUnderAPixel, 56, 0, 0, 56, 28}},
        {1, 6, 1, {ShadowCase::PenumbrasUnderAPixel, 58, 0, 0, 58, 29}},
    };
    for (const MeasuresCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Ds << " " << c.Dl << " " << c.W2l);
        EXPECT_EQ(MeasureShadow(ComputeShadowScene(725, c.Ds, c.Dl, c.W2l)), c.Expected);
    }
}

// What a class can check with similar triangles holds for every scene, up to the truncation of
// the two spreads to whole pixels: each penumbra within 2 of 2 W2l Ds / Dl, the shadow within 2
// below 50 + 2 (W2l + 25) Ds / Dl, and the umbra and overlap what is left between them. The
// shadow is called hard only where the formula gives no penumbra either.
TEST(ShadowMeasuresTest, FollowSimilarTrianglesOverTheWholeDomain) {
    const DomainSweep sweep;
    for (int W2l = MinW2l; W2l <= MaxW2l; ++W2l) {
        for (int Ds = MinDs; Ds <= MaxDs; ++Ds) {
            for (int Dl = MinDl; Dl <= MaxDl; ++Dl) {
                if (!sweep.Visits(Ds, Dl, W2l)) {
                    continue;
                }
                const ShadowMeasures m = MeasureShadow(ComputeShadowScene(725, Ds, Dl, W2l));
                const double penumbra = 2.0 * W2l * Ds / Dl;
                const double shadow = 50 + 2.0 * (W2l + 25) * Ds / Dl;
                ASSERT_LT(std::abs(m.PenumbraWidth - penumbra), 2) << Ds << " " << Dl << " " << W2l;
                ASSERT_GT(m.ShadowWidth, shadow - 2) << Ds << " " << Dl << " " << W2l;
                ASSERT_LE(m.ShadowWidth, shadow) << Ds << " " << Dl << " " << W2l;
                ASSERT_EQ(m.UmbraWidth - m.OverlapWidth + 2 * m.PenumbraWidth, m.ShadowWidth);
                ASSERT_TRUE(m.UmbraWidth == 0 || m.OverlapWidth == 0);
                ASSERT_EQ(m.Case == ShadowCase::HardShadow, penumbra == 0)
                    << Ds << " " << Dl << " " << W2l;
            }
        }
    }
}

} // namespace
} // namespace dimmerlin
