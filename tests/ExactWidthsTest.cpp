#include "ExactWidths.h"
#include "DomainSweep.h"
#include "ShadowMeasures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dimmerlin {
namespace {

struct ExactCase {
    int Ds, Dl, W2l;
    // Hundredths of a pixel: umbra, penumbra, shadow, overlap.
    std::int64_t Umbra, Penumbra, Shadow, Overlap;
};

TEST(ExactWidthsTest, WorkedScenes) {
    const ExactCase cases[] = {
        {150, 150, 50, 0, 10000, 20000, 0},
        // The drawn penumbra is 299 and the shadow 474: each spread lost its half pixel.
        {250, 100, 60, 0, 30000, 47500, 12500},
        {100, 50, 10, 11000, 4000, 19000, 0},
        {0, 150, 50, 5000, 0, 5000, 0},
        {150, 150, 0, 10000, 0, 10000, 0},
        // Sevenths: 0.2857..., 57.4285... and 56.8571... round to nearest.
        {1, 7, 1, 5686, 29, 5743, 0},
        // 2 / 16 = 0.125 is a half hundredth, and goes up.
        {1, 16, 1, 5300, 13, 5325, 0},
        {300, 5, 100, 0, 1200000, 1505000, 895000},
    };
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Ds << " " << c.Dl << " " << c.W2l);
        const ExactShadowWidths exact = ExactWidthsOf(SceneInputs(c.Ds, c.Dl, c.W2l));
        EXPECT_EQ(exact.Umbra.Hundredths(), c.Umbra);
        EXPECT_EQ(exact.Penumbra.Hundredths(), c.Penumbra);
        EXPECT_EQ(exact.Shadow.Hundredths(), c.Shadow);
        EXPECT_EQ(exact.Overlap.Hundredths(), c.Overlap);
    }
}

TEST(ExactWidthsTest, TwoDecimals) {
    EXPECT_EQ(TwoDecimals(0), "0.00");
    EXPECT_EQ(TwoDecimals(7), "0.07");
    EXPECT_EQ(TwoDecimals(13), "0.13");
    EXPECT_EQ(TwoDecimals(29950), "299.50");
    EXPECT_EQ(TwoDecimals(1505000), "15050.00");
}

// For every scene of the bars' ranges: the exact widths are the similar-triangle formulas to the
// hundredth, they add up as the shadow does, and the drawn widths lie within the two pixels
// that truncating the two spreads can cost (the sentence the measures show).
TEST(ExactWidthsTest, FollowTheFormulasOverTheWholeDomain) {
    const DomainSweep sweep;
    for (int W2l = MinW2l; W2l <= MaxW2l; ++W2l) {
        for (int Ds = MinDs; Ds <= MaxDs; ++Ds) {
            for (int Dl = MinDl; Dl <= MaxDl; ++Dl) {
                if (!sweep.Visits(Ds, Dl, W2l)) {
                    continue;
                }
                const ExactShadowWidths exact = ExactWidthsOf(SceneInputs(Ds, Dl, W2l));
                const double penumbra = 2.0 * W2l * Ds / Dl;
                const double shadow = 50 + 2.0 * (W2l + 25) * Ds / Dl;
                const double between = 50 - 2.0 * (W2l - 25) * Ds / Dl;
                const auto near = [](const ExactWidth& width, double formula) {
                    return std::abs(width.Hundredths() / 100.0 - formula) <= 0.005 + 1e-9;
                };
                ASSERT_TRUE(near(exact.Penumbra, penumbra)) << Ds << " " << Dl << " " << W2l;
                ASSERT_TRUE(near(exact.Shadow, shadow)) << Ds << " " << Dl << " " << W2l;
                ASSERT_TRUE(near(exact.Umbra, std::max(between, 0.0)));
                ASSERT_TRUE(near(exact.Overlap, std::max(-between, 0.0)));
                for (const ExactWidth& width :
                     {exact.Umbra, exact.Penumbra, exact.Shadow, exact.Overlap}) {
                    ASSERT_EQ(width.Denominator, Dl);
                }
                ASSERT_EQ(exact.Umbra.Numerator + 2 * exact.Penumbra.Numerator -
                              exact.Overlap.Numerator,
                          exact.Shadow.Numerator);

                const ShadowMeasures drawn = MeasureShadow(ComputeShadowScene(725, Ds, Dl, W2l));
                const auto within2 = [Dl](int pixels, const ExactWidth& width) {
                    return std::abs(std::int64_t{pixels} * Dl - width.Numerator) < 2 * Dl;
                };
                ASSERT_TRUE(within2(drawn.UmbraWidth, exact.Umbra))
                    << Ds << " " << Dl << " " << W2l;
                ASSERT_TRUE(within2(drawn.PenumbraWidth, exact.Penumbra));
                ASSERT_TRUE(within2(drawn.ShadowWidth, exact.Shadow));
                ASSERT_TRUE(within2(drawn.OverlapWidth, exact.Overlap));
            }
        }
    }
}

} // namespace
} // namespace dimmerlin
