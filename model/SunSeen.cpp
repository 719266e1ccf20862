#include "SunSeen.h"

#include "DiscOverlap.h"

#include <cmath>

namespace dimmerlin {

SunSight SunSeenFrom(const EclipseGeometry& geometry, double offsetKm) {
    const double D = geometry.SunMoonKm, s = geometry.MoonSurfaceKm;
    // A disc parallel to the Moon's plane projects onto it from the point as a disc, scaled by
    // the ratio of the distances: the Sun at D + s is drawn at s.
    SunSight sight{};
    sight.MoonRadiusKm = MoonRadiusKm;
    sight.SunRadiusKm = SunRadiusKm * s / (D + s);
    sight.SeparationKm = std::abs(offsetKm) * D / (D + s);
    const double moon = sight.MoonRadiusKm, sun = sight.SunRadiusKm, apart = sight.SeparationKm;
    if (apart >= moon + sun) {
        sight.Seen = SunSight::Eclipse::None;
    } else if (apart + sun <= moon) {
        sight.Seen = SunSight::Eclipse::Total;
    } else if (apart + moon <= sun) {
        sight.Seen = SunSight::Eclipse::Annular;
    } else {
        sight.Seen = SunSight::Eclipse::Partial;
    }
    sight.CoveredPart = DiscOverlapPart(sun, moon, apart);
    return sight;
}

} // namespace dimmerlin
