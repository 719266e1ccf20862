#pragma once

#include "EclipseGeometry.h"

namespace dimmerlin {

// The Sun and the Moon as seen from one point of the Earth's surface, taken as the flat screen
// of EclipseGeometry, `OffsetKm` from the line through the three centres.
struct SunSight {
    enum class Eclipse { None, Partial, Annular, Total };
    // Total where the Moon's disc covers the whole Sun's (|offset| <= r_u), annular where the
    // Sun's disc holds the whole Moon's and more (|offset| <= -r_u), none where the two discs at
    // most touch (|offset| >= r_p), partial between. The edges are those of the cones exactly,
    // up to the rounding of the doubles.
    Eclipse Seen;
    // The part of the Sun's disc that the Moon covers, by DiscOverlapPart: 1 for total, 0 for
    // none, in (0, 1) otherwise.
    double CoveredPart;
    // The two discs as the point sees them, drawn on the Moon's plane by the lines of sight: the
    // Moon's of radius R_moon around the line of centres, the Sun's of radius R_sun s / (D + s)
    // with its centre offset D / (D + s) away. Over s they are the tangents of the angles seen.
    double MoonRadiusKm;
    double SunRadiusKm;
    double SeparationKm;
};

// What the point at `offsetKm` (of either sign) from the line of centres sees.
SunSight SunSeenFrom(const EclipseGeometry& geometry, double offsetKm);

} // namespace dimmerlin
