#include "EclipsePicture.h"
#include "EclipseGeometry.h"
#include "SunInset.h"
#include "SunSeen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

// The mean, the last total and first annular step at 1 AU, the narrowest umbra (under 6 m), and
// the widest umbra and antumbra.
const EclipseInputs eclipses[] = {
    EclipseInputs(),
    EclipseInputs(379'900, 149'600'000),
    EclipseInputs(380'000, 149'600'000),
    EclipseInputs(386'200, 152'100'000),
    EclipseInputs(356'400, 152'200'000),
    EclipseInputs(406'700, 147'000'000),
};

bool IsTotal(const EclipseInputs& inputs) {
    return ComputeEclipse(inputs).Kind == EclipseKind::Total;
}

int Brightness(Pixel pixel) {
    return (pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF);
}

// The schematic keeps the truth that matters: the umbra reaches the Earth's surface exactly when
// the eclipse is total, and the surface lies farther from the apex the wider the true umbra or
// antumbra.
TEST(EclipseLayout, PutsTheEarthOnTheTrueSideOfTheApex) {
    for (const EclipseInputs& inputs : eclipses) {
        SCOPED_TRACE(::testing::Message() << inputs.MoonKm() << " " << inputs.SunKm());
        const EclipseLayout layout = LayoutEclipse(725, 618, inputs);
        EXPECT_EQ(layout.EarthX <= layout.ApexX, IsTotal(inputs));
        EXPECT_LT(layout.MoonX + layout.MoonRadius, layout.EarthX);
        EXPECT_LT(layout.SunX + layout.SunRadius, layout.MoonX - layout.MoonRadius);
    }
    double previous = -1e9;
    for (int moon = 356'400; moon <= 406'700; moon += 100) {
        const double earthX = LayoutEclipse(725, 618, EclipseInputs(moon, 149'600'000)).EarthX;
        ASSERT_GT(earthX, previous) << moon;
        previous = earthX;
    }
}

// The band along the Earth's surface is what its points see: black under the umbra, the dimmed
// Earth under the antumbra's ring, lighter outward, and the Earth's own colour past the
// penumbra.
TEST(EclipsePicture, ShadesTheEarthFromThePartOfTheSunEachPointSees) {
    for (const EclipseInputs& inputs : eclipses) {
        SCOPED_TRACE(::testing::Message() << inputs.MoonKm() << " " << inputs.SunKm());
        const TBitmap picture = DrawEclipse(725, 618, inputs);
        const EclipseLayout layout = LayoutEclipse(725, 618, inputs);
        const int axis = static_cast<int>(std::lround(layout.AxisY));
        const int column = static_cast<int>(std::lround(layout.EarthX)) + 4;
        const Pixel under = picture.PixelAt(column, axis);
        if (IsTotal(inputs)) {
            EXPECT_EQ(under, PixelFromColor(clBlack));
        } else {
            // The picture's own bodies seen from its surface: a ring around the Moon.
            const EclipseBodies bodies{layout.SunRadius, layout.MoonRadius,
                                       layout.MoonX - layout.SunX};
            const SunSight sight =
                SunSeenFrom(bodies, layout.EarthX - layout.MoonX, axis - layout.AxisY);
            ASSERT_EQ(sight.Seen, SunSight::Eclipse::Annular);
            EXPECT_EQ(under, PixelFromColor(EclipseShade(sight.CoveredPart)));
            EXPECT_NE(under, PixelFromColor(clBlack));
        }
        // Up the band, a few pixels inside the surface's rim.
        const auto bandPixel = [&](int y) {
            const double dy = y - layout.AxisY, r = layout.EarthRadius;
            const double x = layout.EarthX + r - std::sqrt(r * r - dy * dy);
            return picture.PixelAt(static_cast<int>(std::lround(x)) + 4, y);
        };
        int previous = Brightness(under);
        int y = axis - 1;
        for (; y > 0 && bandPixel(y) != PixelFromColor(EclipseShade(0)); --y) {
            ASSERT_GE(Brightness(bandPixel(y)), previous) << y;
            previous = Brightness(bandPixel(y));
        }
        // The penumbra reaches far beyond the umbra or the antumbra.
        EXPECT_GT(axis - y, 40);
    }
}

// What a pixel of the surface tells is the band's kind there with the true part covered: black
// exactly where it says total, the Earth's own colour exactly where it says none; at the line of
// centres the part the true point under the Moon sees, and outward a part that only shrinks;
// away from the surface, nothing.
TEST(EclipseSeenAt, TellsTheBandsKindWithTheTruePart) {
    for (const EclipseInputs& inputs : eclipses) {
        SCOPED_TRACE(::testing::Message() << inputs.MoonKm() << " " << inputs.SunKm());
        const TBitmap picture = DrawEclipse(725, 618, inputs);
        const EclipseLayout layout = LayoutEclipse(725, 618, inputs);
        const EclipseGeometry truth = ComputeEclipse(inputs);
        const int axis = static_cast<int>(std::lround(layout.AxisY));
        const auto surfaceColumn = [&](int y) {
            const double dy = y - layout.AxisY, r = layout.EarthRadius;
            return static_cast<int>(std::lround(layout.EarthX + r - std::sqrt(r * r - dy * dy)));
        };
        double previous = 2;
        for (int y = axis; y > axis - 200; --y) {
            const int x = surfaceColumn(y) + 4;
            const std::optional<SunSight> seen = EclipseSeenAt(725, 618, inputs, x, y);
            ASSERT_TRUE(seen) << y;
            const Pixel pixel = picture.PixelAt(x, y);
            EXPECT_EQ(seen->Seen == SunSight::Eclipse::Total, pixel == PixelFromColor(clBlack))
                << y;
            EXPECT_EQ(seen->Seen == SunSight::Eclipse::None,
                      pixel == PixelFromColor(EclipseShade(0)))
                << y;
            EXPECT_LE(seen->CoveredPart, previous) << y;
            previous = seen->CoveredPart;
            if (y == axis && layout.AxisY == axis) {
                EXPECT_NEAR(seen->CoveredPart, SunSeenFrom(truth, 0).CoveredPart, 1e-12);
            }
        }
        EXPECT_EQ(previous, 0); // past the penumbra within 200 rows
        EXPECT_FALSE(EclipseSeenAt(725, 618, inputs, surfaceColumn(axis) - 10, axis));
        EXPECT_FALSE(EclipseSeenAt(725, 618, inputs, surfaceColumn(axis) + 60, axis));
        EXPECT_FALSE(EclipseSeenAt(725, 618, inputs, 5, layout.TextTop + 5));
    }
    EXPECT_FALSE(EclipseSeenAt(0, 0, EclipseInputs(), 0, 0));
}

TEST(EclipseShade, DimsTheEarthAsAScreenShowsLight) {
    const TColor lit = EclipseShade(0);
    EXPECT_EQ(EclipseShade(1), clBlack);
    EXPECT_EQ(EclipseShade(-0.5), lit);
    int previous = 3 * 256;
    for (int k = 1; k < 1000; ++k) {
        const TColor shade = EclipseShade(k / 1000.0);
        ASSERT_NE(shade, lit) << k;
        ASSERT_NE(shade, clBlack) << k;
        const int brightness = Brightness(PixelFromColor(shade));
        ASSERT_LE(brightness, previous) << k;
        previous = brightness;
    }
    // Under the ring of the mean eclipse 2.3 % of the Sun is left: in sRGB about a sixth of the
    // Earth's lightness, not the 2.3 % that would read as black.
    const int ring = Brightness(PixelFromColor(EclipseShade(0.977)));
    EXPECT_GT(ring, Brightness(PixelFromColor(lit)) / 8);
    EXPECT_LT(ring, Brightness(PixelFromColor(lit)) / 4);
}

TEST(EclipseSentences, GiveTheTrueNumbersInTheLanguagesWay) {
    EXPECT_EQ(EclipseSentences(EclipseInputs(), EclipseTexts()),
              (std::vector<std::string>{
                  "Annular eclipse: antumbra 41.43 km wide on the Earth",
                  "Umbra 373,575 km long; penumbra 7,009 km wide on the Earth",
                  "Seen from the Earth: the Sun 31.97', the Moon 31.60' wide",
                  "From the Earth's centre: the Moon 384,400 km, the Sun 149,600,000 km"}));
    EclipseTexts german;
    german.Total = "Totale Finsternis: Kernschatten %1 km breit";
    german.Distances = "Mond %1 km, Sonne %2 km";
    german.DigitGroup = ".";
    german.DecimalSign = ",";
    const std::vector<std::string> total =
        EclipseSentences(EclipseInputs(386'200, 152'100'000), german);
    EXPECT_EQ(total[0], "Totale Finsternis: Kernschatten 0,01 km breit");
    EXPECT_EQ(total[3], "Mond 386.200 km, Sonne 152.100.000 km");
}

// Every name lies inside the figure's part of the picture and meets no other; at the designed
// size all are placed, the antumbra's only where it reaches the Earth.
TEST(EclipseLabels, NameEveryPartWithoutOverlapping) {
    EclipseTexts long_;
    long_.Antumbra = "Antumbra (ringförmig)";
    long_.Penumbra = "Halbschatten";
    long_.Umbra = "Kernschatten";
    long_.NotToScale = "Nicht maßstäblich; die Zahlen stimmen";
    struct Size {
        int Width, Height;
    };
    for (const EclipseTexts& texts : {EclipseTexts(), long_}) {
        for (const Size size :
             {Size{725, 618}, Size{1200, 500}, Size{400, 300}, Size{2400, 2000}, Size{120, 90}}) {
            for (const EclipseInputs& inputs : eclipses) {
                SCOPED_TRACE(::testing::Message() << size.Width << "x" << size.Height << " "
                                                  << inputs.MoonKm() << " " << texts.Umbra);
                const std::vector<PlacedLabel> labels =
                    PlaceEclipseLabels(size.Width, size.Height, inputs, texts);
                const int textTop = LayoutEclipse(size.Width, size.Height, inputs).TextTop;
                for (std::size_t a = 0; a < labels.size(); ++a) {
                    const PlacedLabel& label = labels[a];
                    EXPECT_GE(label.X1, 0);
                    EXPECT_GE(label.Y1, 0);
                    EXPECT_LE(label.X2, size.Width);
                    EXPECT_LE(label.Y2, textTop);
                    for (std::size_t b = a + 1; b < labels.size(); ++b) {
                        const PlacedLabel& other = labels[b];
                        EXPECT_FALSE(label.X1 < other.X2 && other.X1 < label.X2 &&
                                     label.Y1 < other.Y2 && other.Y1 < label.Y2)
                            << label.Text << " meets " << other.Text;
                    }
                }
                if (size.Width >= 725 && size.Height >= 500) {
                    // The note, three bodies, two or three cones and the insets' captions.
                    EXPECT_EQ(labels.size(), IsTotal(inputs) ? 8u : 9u);
                }
            }
        }
    }
}

// Under the Sun the picture shows it as two points of the Earth see it, from the true bodies: the
// shadow's middle (the ring, or nothing in totality) and halfway out in the penumbra, above the
// axis, so the Moon is seen low on the Sun.
TEST(EclipsePicture, ShowsTheSunAsTwoPointsSeeIt) {
    for (const EclipseInputs& inputs : {EclipseInputs(), EclipseInputs(356'700, 152'100'000)}) {
        SCOPED_TRACE(inputs.MoonKm());
        const TBitmap picture = DrawEclipse(725, 618, inputs);
        const std::vector<EclipseInset> insets = PlaceEclipseInsets(725, 618, inputs, {});
        ASSERT_EQ(insets.size(), 2u);
        const EclipseGeometry truth = ComputeEclipse(inputs);
        for (const EclipseInset& inset : insets) {
            ASSERT_EQ(inset.Side, SunInsetSide);
            const double offset = -inset.PenumbraShare * truth.PenumbraRadiusKm;
            const TBitmap expected = DrawSunInset(SunSeenFrom(truth, offset), offset);
            int differing = 0;
            for (int y = 0; y < inset.Side; ++y) {
                for (int x = 0; x < inset.Side; ++x) {
                    differing +=
                        picture.PixelAt(inset.X + x, inset.Y + y) != expected.PixelAt(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << inset.PenumbraShare;
        }
        EXPECT_EQ(insets[0].PenumbraShare, 0);
        EXPECT_EQ(insets[1].PenumbraShare, 0.5);
    }
}

// A picture of any size is painted whole, down to a single pixel and in shapes far from the
// designed one; the figure shrinks to fit, and what does not fit is clipped.
TEST(EclipsePicture, PaintsAtAnySize) {
    struct Size {
        int Width, Height;
    };
    for (const Size size :
         {Size{1, 1}, Size{2, 3}, Size{5000, 100}, Size{30, 2000}, Size{725, 80}}) {
        SCOPED_TRACE(::testing::Message() << size.Width << "x" << size.Height);
        const TBitmap picture = DrawEclipse(size.Width, size.Height, EclipseInputs());
        ASSERT_EQ(picture.Width(), size.Width);
        ASSERT_EQ(picture.Height(), size.Height);
        const EclipseLayout layout = LayoutEclipse(size.Width, size.Height, EclipseInputs());
        EXPECT_GT(layout.MoonRadius, 0);
        EXPECT_LT(layout.MoonX, layout.ApexX);
    }
}

} // namespace
} // namespace dimmerlin
