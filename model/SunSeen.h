#pragma once

#include "EclipseGeometry.h"

namespace dimmerlin {

// A Sun and a Moon as discs facing the Earth on one line, and a point behind the Moon: the
// true bodies in kilometres, or a schematic picture's in pixels.
struct EclipseBodies {
    double SunRadius;
    double MoonRadius;
    double SunMoon; // between the two discs' centres
};

// The true bodies, in kilometres.
inline constexpr EclipseBodies TrueBodies(const EclipseGeometry& geometry) {
    return {SunRadiusKm, MoonRadiusKm, geometry.SunMoonKm};
}

// The Sun and the Moon as seen from one point behind the Moon.
struct SunSight {
    enum class Eclipse { None, Partial, Annular, Total };
    // Total where the Moon's disc covers the whole Sun's (inside the umbra's cone), annular
    // where the Sun's disc holds the whole Moon's and more (inside the antumbra's), none where
    // the two discs at most touch (outside the penumbra's), partial between. The edges are the
    // cones' exactly, up to the rounding of the doubles: on the Earth's surface, |offset| = r_u,
    // -r_u and r_p.
    Eclipse Seen;
    // The part of the Sun's disc that the Moon covers, by DiscOverlapPart: 1 for total, 0 for
    // none, in (0, 1) otherwise.
    double CoveredPart;
    // The two discs as the point sees them, drawn on the Moon's plane by the lines of sight: the
    // Moon's of its own radius around the line of centres, the Sun's of radius
    // R_sun d / (D + d) with its centre offset D / (D + d) away, for the point at distance d
    // behind the Moon. Over d they are the tangents of the angles seen.
    double MoonRadius;
    double SunRadius;
    double Separation;
};

// What the point at `offset` (of either sign) from the line of centres sees, `moonToPoint`
// (> 0) behind the Moon's plane, in the unit of the bodies.
SunSight SunSeenFrom(const EclipseBodies& bodies, double moonToPoint, double offset);

// What the point of the Earth's surface (the flat screen of EclipseGeometry) at `offsetKm` from
// the line of centres sees.
inline SunSight SunSeenFrom(const EclipseGeometry& geometry, double offsetKm) {
    return SunSeenFrom(TrueBodies(geometry), geometry.MoonSurfaceKm, offsetKm);
}

} // namespace dimmerlin
