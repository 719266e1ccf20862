#include "SunSeen.h"

#include "DiscOverlap.h"

#include <cmath>

namespace dimmerlin {

SunSight SunSeenFrom(const EclipseBodies& bodies, double moonToPoint, double offset) {
    const double D = bodies.SunMoon, d = moonToPoint;
    // A disc parallel to the Moon's plane projects onto it from the point as a disc, scaled by
    // the ratio of the distances: the Sun at D + d is drawn at d.
    SunSight sight{};
    sight.MoonRadius = bodies.MoonRadius;
    sight.SunRadius = bodies.SunRadius * d / (D + d);
    sight.Separation = std::abs(offset) * D / (D + d);
    const double moon = sight.MoonRadius, sun = sight.SunRadius, apart = sight.Separation;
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
