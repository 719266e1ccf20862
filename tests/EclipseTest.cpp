#include "DiscOverlap.h"
#include "EclipseGeometry.h"
#include "EclipseInputs.h"
#include "SunSeen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace dimmerlin {
namespace {

TEST(EclipseInputs, StartAtTheMeanMoonAndOneAstronomicalUnit) {
    const EclipseInputs start;
    EXPECT_EQ(start.MoonKm(), 384'400);
    EXPECT_EQ(start.SunKm(), 149'600'000);
    EXPECT_EQ(EclipseInputNamed("moon"), EclipseInput::Moon);
    EXPECT_EQ(EclipseInputNamed("sun"), EclipseInput::Sun);
    EXPECT_EQ(EclipseInputNamed("earth"), std::nullopt);
    for (const EclipseInputInfo& info : EclipseInputTable) {
        EXPECT_TRUE(EclipseInputs::Fits(info.Input, info.Min)) << info.Name;
        EXPECT_TRUE(EclipseInputs::Fits(info.Input, info.Max)) << info.Name;
        EXPECT_TRUE(EclipseInputs::Fits(info.Input, info.Start)) << info.Name;
    }
}

TEST(EclipseInputs, RefuseValuesOffTheRangeOrTheStep) {
    struct Refused {
        EclipseInput Input;
        int Value;
    };
    const Refused refused[] = {
        {EclipseInput::Moon, 356'300},    {EclipseInput::Moon, 406'800},
        {EclipseInput::Moon, 384'450},    {EclipseInput::Moon, 356'749},
        {EclipseInput::Moon, 0},          {EclipseInput::Moon, -384'400},
        {EclipseInput::Sun, 146'900'000}, {EclipseInput::Sun, 152'300'000},
        {EclipseInput::Sun, 152'098'155}, {EclipseInput::Sun, 149'650'000},
        {EclipseInput::Sun, 149'600'100},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.Value);
        EXPECT_FALSE(EclipseInputs::Fits(r.Input, r.Value));
        EXPECT_THROW((void)EclipseInputs().With(r.Input, r.Value), std::out_of_range);
    }
    try {
        (void)EclipseInputs(384'450, 149'600'000);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()),
                  "moon runs from 356400 to 406700 km in steps of 100, not 384450");
    }
    EXPECT_EQ(EclipseInputs().With(EclipseInput::Sun, 152'200'000),
              EclipseInputs(384'400, 152'200'000));
}

// The numbers by similar triangles, computed independently in exact rational arithmetic (and
// the angles to 30 digits): the mean distances, both pairs of extremes, the last total and the
// first annular step at one astronomical unit, the narrowest umbra of all the steps (under 6 m)
// and the widest.
struct WorkedEclipse {
    int Moon, Sun;
    double UmbraLength, SignedUmbraDiameter, PenumbraDiameter, SunArcmin, MoonArcmin;
};

const WorkedEclipse workedEclipses[] = {
    {384'400, 149'600'000, 373575.151513929, -41.427361153, 7008.633766504, 31.974933725,
     31.599158724},
    {356'700, 152'100'000, 379903.483876509, 270.504012033, 6695.140494830, 31.449361349,
     34.097618374},
    {356'400, 147'000'000, 367135.909975552, 161.910314867, 6804.277940866, 32.540492910,
     34.126842003},
    {406'700, 152'200'000, 380028.663533164, -185.616549286, 7153.544936761, 31.428697591,
     29.838976148},
    {379'900, 149'600'000, 373586.417683028, 0.534053048, 6966.462243687, 31.974933725,
     31.979836464},
    {380'000, 149'600'000, 373586.167323715, -0.398395328, 6967.399361005, 31.974933725,
     31.971277338},
    {386'200, 152'100'000, 379829.627879082, 0.005744034, 6966.993198043, 31.449361349,
     31.449413206},
    {356'400, 152'200'000, 380154.594267760, 275.362751207, 6690.257427045, 31.428697591,
     34.126842003},
    {406'700, 147'000'000, 367009.979240956, -315.459905404, 7284.038442747, 32.540492910,
     29.838976148},
};

TEST(EclipseGeometry, FollowsTheSimilarTrianglesAtATableOfDistances) {
    for (const WorkedEclipse& w : workedEclipses) {
        SCOPED_TRACE(::testing::Message() << w.Moon << " " << w.Sun);
        const EclipseGeometry g = ComputeEclipse(EclipseInputs(w.Moon, w.Sun));
        EXPECT_EQ(g.Kind, w.SignedUmbraDiameter >= 0 ? EclipseKind::Total : EclipseKind::Annular);
        EXPECT_EQ(g.SunMoonKm, w.Sun - w.Moon);
        EXPECT_EQ(g.MoonSurfaceKm, w.Moon - 6371.0);
        EXPECT_NEAR(g.UmbraLengthKm, w.UmbraLength, 1e-6);
        EXPECT_NEAR(2 * g.UmbraRadiusKm, w.SignedUmbraDiameter, 1e-8);
        EXPECT_NEAR(g.UmbraDiameterKm(), std::max(0.0, w.SignedUmbraDiameter), 1e-8);
        EXPECT_NEAR(g.AntumbraDiameterKm(), std::max(0.0, -w.SignedUmbraDiameter), 1e-8);
        EXPECT_NEAR(g.PenumbraDiameterKm(), w.PenumbraDiameter, 1e-8);
        EXPECT_NEAR(g.SunAngularDiameterArcmin, w.SunArcmin, 1e-8);
        EXPECT_NEAR(g.MoonAngularDiameterArcmin, w.MoonArcmin, 1e-8);
    }
}

TEST(EclipseGeometry, ReproducesTheFiguresOfTheClassroom) {
    const EclipseGeometry mean = ComputeEclipse(EclipseInputs());
    EXPECT_EQ(mean.Kind, EclipseKind::Annular);
    EXPECT_EQ(std::lround(mean.AntumbraDiameterKm()), 41);
    EXPECT_EQ(mean.UmbraDiameterKm(), 0);
    EXPECT_NEAR(mean.UmbraLengthKm, 373'570, 10);
    const EclipseGeometry widest = ComputeEclipse(EclipseInputs(356'700, 152'100'000));
    EXPECT_EQ(widest.Kind, EclipseKind::Total);
    EXPECT_NEAR(widest.UmbraDiameterKm(), 270, 1);
    EXPECT_EQ(widest.AntumbraDiameterKm(), 0);
}

// Over every pair of steps (26,712 of them): the exact kind, the sign of r_u in double and what
// the point under the Moon sees agree, and the umbra's apex lies beyond the surface exactly when
// the eclipse is total.
TEST(EclipseGeometry, KindAgreesWithWhatThePointUnderTheMoonSeesAtEveryStep) {
    const EclipseInputInfo& moon = InfoOf(EclipseInput::Moon);
    const EclipseInputInfo& sun = InfoOf(EclipseInput::Sun);
    int total = 0, annular = 0;
    for (int sunKm = sun.Min; sunKm <= sun.Max; sunKm += sun.Step) {
        for (int moonKm = moon.Min; moonKm <= moon.Max; moonKm += moon.Step) {
            const EclipseGeometry g = ComputeEclipse(EclipseInputs(moonKm, sunKm));
            const SunSight under = SunSeenFrom(g, 0);
            const bool isTotal = g.Kind == EclipseKind::Total;
            ASSERT_EQ(isTotal, g.UmbraRadiusKm >= 0) << moonKm << " " << sunKm;
            ASSERT_EQ(isTotal, g.UmbraLengthKm >= g.MoonSurfaceKm) << moonKm << " " << sunKm;
            ASSERT_EQ(under.Seen, isTotal ? SunSight::Eclipse::Total : SunSight::Eclipse::Annular)
                << moonKm << " " << sunKm;
            (isTotal ? total : annular) += 1;
        }
    }
    EXPECT_EQ(total + annular, 504 * 53);
    EXPECT_GT(total, 0);
    EXPECT_GT(annular, 0);
}

// The area of the lens of two discs by the midpoint rule across the line of centres, with no
// use of the segment formula: the height of the lens at x is the lower of the two circles'.
double LensPartByIntegration(double radius, double coverRadius, double separation) {
    const double from = std::max(-radius, separation - coverRadius);
    const double to = std::min(radius, separation + coverRadius);
    if (to <= from) {
        return 0;
    }
    constexpr int Steps = 400'000;
    const double step = (to - from) / Steps;
    double area = 0;
    for (int k = 0; k < Steps; ++k) {
        const double x = from + (k + 0.5) * step;
        const double own = std::sqrt(std::max(0.0, radius * radius - x * x));
        const double dx = x - separation;
        const double cover = std::sqrt(std::max(0.0, coverRadius * coverRadius - dx * dx));
        area += 2 * std::min(own, cover) * step;
    }
    return area / (std::numbers::pi * radius * radius);
}

TEST(DiscOverlapPart, IsTheLensOfTheTwoCircles) {
    struct Discs {
        double Radius, CoverRadius, Separation;
    };
    // Equal discs, a smaller and a larger cover, the Sun and the Moon as seen in the partial
    // eclipse, a thin lens near touching and a cover that almost holds the disc.
    const Discs cases[] = {
        {1, 1, 1},         {1, 1, 0.3},   {1, 1, 1.9},  {1, 0.5, 0.9},
        {1, 0.5, 1.2},     {1, 2, 1.5},   {1, 2, 2.6},  {15.99, 15.8, 20},
        {15.72, 17.05, 5}, {1, 1, 1.999}, {1, 3, 2.01}, {2, 1.5, 0.6},
    };
    for (const Discs& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.Radius << " " << c.CoverRadius << " " << c.Separation);
        const double part = DiscOverlapPart(c.Radius, c.CoverRadius, c.Separation);
        EXPECT_GT(part, 0);
        EXPECT_LT(part, 1);
        EXPECT_NEAR(part, LensPartByIntegration(c.Radius, c.CoverRadius, c.Separation), 1e-7);
        // The lens is the same area seen from either disc.
        EXPECT_NEAR(part * c.Radius * c.Radius,
                    DiscOverlapPart(c.CoverRadius, c.Radius, c.Separation) * c.CoverRadius *
                        c.CoverRadius,
                    1e-12 * c.Radius * c.Radius);
    }
    // Two unit circles through each other's centres: the lens is 2 pi / 3 - sqrt(3) / 2.
    EXPECT_NEAR(DiscOverlapPart(1, 1, 1),
                (2 * std::numbers::pi / 3 - std::sqrt(3.0) / 2) / std::numbers::pi, 1e-15);
    // A cover so large that its edge is a straight line through the disc's centre.
    EXPECT_NEAR(DiscOverlapPart(1, 1e6, 1e6), 0.5, 1e-6);
}

TEST(DiscOverlapPart, DecidesNoneAllAndARingExactly) {
    EXPECT_EQ(DiscOverlapPart(1, 1, 2), 0);    // touching from outside
    EXPECT_EQ(DiscOverlapPart(1, 0.5, 3), 0);  // apart
    EXPECT_EQ(DiscOverlapPart(1, 2, 1), 1);    // touching from inside the cover
    EXPECT_EQ(DiscOverlapPart(1, 1, 0), 1);    // the same disc
    EXPECT_EQ(DiscOverlapPart(1, 0, 0.5), 0);  // a cover of no size
    EXPECT_EQ(DiscOverlapPart(2, 1, 0), 0.25); // a ring around the cover
    EXPECT_EQ(DiscOverlapPart(2, 1, 1), 0.25); // the cover touching the rim from inside
    // Near each decided case the part stays a part.
    EXPECT_GT(DiscOverlapPart(1, 1, std::nextafter(2.0, 0.0)), 0);
    EXPECT_LT(DiscOverlapPart(1, 2, 1 + 1e-15), 1);
}

// A point of the Earth sees what the cones say: total inside r_u, annular inside -r_u, none
// outside r_p; the covered part falls from the axis outward, and at the axis of an annular
// eclipse it is the square of the ratio of the angular diameters' tangents.
TEST(SunSeenFrom, FollowsTheConesAcrossTheEarth) {
    for (const WorkedEclipse& w : workedEclipses) {
        SCOPED_TRACE(::testing::Message() << w.Moon << " " << w.Sun);
        const EclipseGeometry g = ComputeEclipse(EclipseInputs(w.Moon, w.Sun));
        const double inner = std::abs(g.UmbraRadiusKm), outer = g.PenumbraRadiusKm;
        const SunSight::Eclipse core =
            g.Kind == EclipseKind::Total ? SunSight::Eclipse::Total : SunSight::Eclipse::Annular;
        for (const double sign : {1.0, -1.0}) {
            EXPECT_EQ(SunSeenFrom(g, sign * inner * 0.999).Seen, core);
            EXPECT_EQ(SunSeenFrom(g, sign * inner * 1.001).Seen, SunSight::Eclipse::Partial);
            EXPECT_EQ(SunSeenFrom(g, sign * outer * 0.999).Seen, SunSight::Eclipse::Partial);
            EXPECT_EQ(SunSeenFrom(g, sign * outer * 1.001).Seen, SunSight::Eclipse::None);
            EXPECT_EQ(SunSeenFrom(g, sign * outer * 1.001).CoveredPart, 0);
        }
        double previous = 2;
        for (int k = 0; k <= 100; ++k) {
            const double part = SunSeenFrom(g, outer * k / 100).CoveredPart;
            EXPECT_LE(part, previous) << k;
            previous = part;
        }
        const double ratio = std::tan(w.MoonArcmin / 2 / 60 * std::numbers::pi / 180) /
                             std::tan(w.SunArcmin / 2 / 60 * std::numbers::pi / 180);
        EXPECT_NEAR(SunSeenFrom(g, 0).CoveredPart, std::min(1.0, ratio * ratio), 1e-9);
    }
    // At the mean distances the point under the Moon sees a ring: the Moon covers 97.7 % of the
    // Sun.
    const SunSight mean = SunSeenFrom(ComputeEclipse(EclipseInputs()), 0);
    EXPECT_EQ(mean.Seen, SunSight::Eclipse::Annular);
    EXPECT_NEAR(mean.CoveredPart, 0.9766, 1e-4);
}

} // namespace
} // namespace dimmerlin
