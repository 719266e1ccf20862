/*
 * Checks how a sweep becomes the values of an animation's frames: AnimationValues steps from the
 * start towards the end without passing it, and with bounce steps back again without repeating
 * either end. AnimationFrameCount must always agree with the number of those values. The widest
 * sweep, played back and forth, must stay within MaxAnimationFrames.
 */
#include "Animation.h"

#include <gtest/gtest.h>

#include <vector>

namespace dimmerlin {
namespace {

TEST(Animation, PlaysTheSweepForwardAndWithBounceBackWithoutRepeatingItsEnds) {
    struct Case {
        SweepRange Sweep;
        bool Bounce;
        std::vector<int> Values;
    };
    // With bounce, 0 to 100 by 25 runs forward 0 to 100 and back 75, 50, 25, giving 8 frames. 300
    // to 0 by -120 stops at 60, because a further step would pass 0, and comes back only through
    // 180. A sweep whose start equals its end gives a single frame.
    const Case cases[] = {
        {{SceneInput::W2l, 0, 100, 25}, false, {0, 25, 50, 75, 100}},
        {{SceneInput::W2l, 0, 100, 25}, true, {0, 25, 50, 75, 100, 75, 50, 25}},
        {{SceneInput::Ds, 300, 0, -120}, true, {300, 180, 60, 180}},
        {{SceneInput::Dl, 5, 6, 1}, true, {5, 6}},
        {{SceneInput::Dl, 40, 40, 1}, true, {40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationValues(c.Sweep, c.Bounce), c.Values);
        EXPECT_EQ(AnimationFrameCount(c.Sweep, c.Bounce), static_cast<int>(c.Values.size()));
    }
}

// Every whole step through the widest bar stays within the limit, also played back and forth.
TEST(Animation, TheWidestSweepFitsTheFrameLimit) {
    // Forward, 0 to 300 by 1 gives 301 values. The way back gives 299 to 1, which is 299 more, so
    // 600 in all.
    EXPECT_EQ(AnimationFrameCount({SceneInput::Ds, 0, 300, 1}, true), 600);
    EXPECT_LE(AnimationFrameCount({SceneInput::Ds, 0, 300, 1}, true), MaxAnimationFrames);
}

} // namespace
} // namespace dimmerlin
