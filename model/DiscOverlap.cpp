#include "DiscOverlap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dimmerlin {

namespace {

// The area of the circular segment of a circle of radius r cut off by a chord at distance t
// from its centre, with -r <= t <= r: the part beyond the chord, away from the centre when t > 0.
double SegmentArea(double r, double t) {
    const double cosine = std::clamp(t / r, -1.0, 1.0);
    return r * r * (std::acos(cosine) - cosine * std::sqrt(1 - cosine * cosine));
}

} // namespace

double DiscOverlapPart(double radius, double coverRadius, double separation) {
    if (separation >= radius + coverRadius) {
        return 0;
    }
    if (separation + radius <= coverRadius) {
        return 1;
    }
    if (separation + coverRadius <= radius) {
        return (coverRadius / radius) * (coverRadius / radius);
    }
    // The common chord lies across the line of centres at `along` from the disc's centre, and at
    // separation - along from the covering disc's; the lens is a segment of each circle.
    const double along =
        (separation * separation + radius * radius - coverRadius * coverRadius) / (2 * separation);
    const double lens = SegmentArea(radius, along) + SegmentArea(coverRadius, separation - along);
    const double part = lens / (std::numbers::pi * radius * radius);
    return std::clamp(part, 1e-15, 1 - 1e-15);
}

} // namespace dimmerlin
