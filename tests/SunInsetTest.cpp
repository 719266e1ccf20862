#include "SunInset.h"
#include "EclipseGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dimmerlin {
namespace {

struct Counts {
    int Sun = 0;        // yellow, or the Sun's orange rim
    int Moon = 0;       // the plate's blue
    double MoonRow = 0; // the Moon's pixels' mean row
};

Counts CountOf(const TBitmap& inset) {
    Counts counts;
    for (int y = 0; y < inset.Height(); ++y) {
        for (int x = 0; x < inset.Width(); ++x) {
            const Pixel pixel = inset.PixelAt(x, y);
            if (pixel == PixelFromColor(0x40D6FF) || pixel == PixelFromColor(0x008CE6)) {
                ++counts.Sun;
            } else if (pixel == PixelFromColor(clBlue)) {
                ++counts.Moon;
                counts.MoonRow += y;
            }
        }
    }
    counts.MoonRow /= std::max(1, counts.Moon);
    return counts;
}

// What the look back shows follows the part covered: nothing of the Sun in totality, a ring
// around the Moon in an annular eclipse, a crescent whose share of the Sun's disc is the part
// left, and the whole Sun outside the penumbra; the Moon stands on the far side from the point.
TEST(SunInset, ShowsThePartOfTheSunLeft) {
    const EclipseGeometry mean = ComputeEclipse(EclipseInputs());
    const EclipseGeometry total = ComputeEclipse(EclipseInputs(356'700, 152'100'000));
    const Counts whole = CountOf(DrawSunInset(SunSeenFrom(mean, 2 * mean.PenumbraRadiusKm), 1));
    ASSERT_GT(whole.Sun, 3000);

    EXPECT_EQ(CountOf(DrawSunInset(SunSeenFrom(total, 0), 0)).Sun, 0);

    const SunSight ring = SunSeenFrom(mean, 0);
    ASSERT_EQ(ring.Seen, SunSight::Eclipse::Annular);
    const TBitmap annular = DrawSunInset(ring, 0);
    const int middle = SunInsetSide / 2;
    EXPECT_EQ(annular.PixelAt(middle, middle), PixelFromColor(clBlue));
    int ringRows = 0;
    for (int y = 0; y < SunInsetSide; ++y) {
        ringRows += annular.PixelAt(middle, y) == PixelFromColor(0x40D6FF) ? 1 : 0;
    }
    EXPECT_GT(ringRows, 0) << "the ring shows above and below the Moon";

    for (const double share : {0.2, 0.5, 0.8}) {
        for (const double side : {-1.0, 1.0}) {
            SCOPED_TRACE(::testing::Message() << share << " " << side);
            const double offset = side * share * mean.PenumbraRadiusKm;
            const SunSight sight = SunSeenFrom(mean, offset);
            ASSERT_EQ(sight.Seen, SunSight::Eclipse::Partial);
            const Counts crescent = CountOf(DrawSunInset(sight, offset));
            EXPECT_NEAR(static_cast<double>(crescent.Sun) / whole.Sun, 1 - sight.CoveredPart, 0.04);
            // From above the axis (a negative offset) the Moon is seen low on the Sun.
            EXPECT_EQ(crescent.MoonRow > middle, side < 0);
        }
    }
}

} // namespace
} // namespace dimmerlin
