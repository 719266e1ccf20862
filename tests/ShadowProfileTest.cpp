/*
 * Checks the shadow profile. The first test covers how a fraction of the lamp seen from a point
 * becomes hundredths of a percent, rounded but kept off 0 and 10000 when the fraction is neither.
 * The second checks that the profile has one column per pixel of the area's width, none for width
 * 0, each column paired with its x from the axis.
 */
#include "ShadowProfile.h"

#include <gtest/gtest.h>

namespace dimmerlin {
namespace {

TEST(ShadowProfileTest, SeenPercentRoundsHalvesUpButNeverToNothingOrAll) {
    // 1/80000 is 0.125 hundredths and 1/60000 is 0.17, yet both give 1; 59999/60000 is 9999.83,
    // which rounds to 10000, yet it gives 9999.
    const std::pair<Fraction, int> cases[] = {
        {{0, 1}, 0},
        {{1, 1}, 10000},
        {{1, 2}, 5000},
        {{1, 3}, 3333},
        {{2, 3}, 6667},
        {{1, 80000}, 1},
        // A sliver seen, or a sliver hidden, is never shown as none or all of the lamp.
        {{1, 60000}, 1},
        {{59999, 60000}, 9999},
    };
    for (const auto& [seen, hundredths] : cases) {
        EXPECT_EQ(SeenHundredthsOfPercent(seen), hundredths)
            << seen.Numerator << "/" << seen.Denominator;
    }
}

TEST(ShadowProfileTest, OneColumnPerPixelOfTheWidth) {
    EXPECT_TRUE(ShadowProfile(0, SceneInputs(150, 150, 50)).empty());
    const std::vector<ProfileColumn> profile = ShadowProfile(725, SceneInputs(150, 150, 50));
    ASSERT_EQ(profile.size(), 725u);
    EXPECT_EQ(profile.front().Column, 0);
    // X is the column less the axis at 462: column 0 is -462 and column 724 is 262.
    EXPECT_EQ(profile.front().X, -462);
    EXPECT_EQ(profile.back().Column, 724);
    EXPECT_EQ(profile.back().X, 262);
}

} // namespace
} // namespace dimmerlin
