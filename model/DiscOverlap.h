#pragma once

namespace dimmerlin {

// The part of a disc's area that a second disc covers: the disc of radius `radius` and the
// covering one of radius `coverRadius`, their centres `separation` apart, all in one unit.
// Requires radius > 0, coverRadius >= 0 and separation >= 0.
//
// Guarantee, with each comparison made in double as written: exactly 0 when the discs at most touch
// (separation >= radius + coverRadius); exactly 1 when the covering disc holds the whole disc
// (separation + radius <= coverRadius); (coverRadius / radius)^2 when the disc holds the covering
// one; otherwise the lens between the two circles over the disc's area, within 1e-12 of the exact
// part and clamped into (0, 1), so that a part is never rounded to none or all.
double DiscOverlapPart(double radius, double coverRadius, double separation);

} // namespace dimmerlin
