#pragma once

#include "EclipseInputs.h"

namespace dimmerlin {

// The radii of the three bodies, in kilometres: the Sun's nominal radius (IAU 2015), the Moon's
// and the Earth's mean radii.
inline constexpr double SunRadiusKm = 695'700.0;
inline constexpr double MoonRadiusKm = 1'737.4;
inline constexpr double EarthRadiusKm = 6'371.0;

// What is seen at the point of the Earth's surface under the Moon: a total eclipse where the
// umbra reaches it, an annular one where only the antumbra does.
enum class EclipseKind { Total, Annular };

// The shadow of the Moon by similar triangles, the Sun and the Moon as discs facing the Earth
// on one line, and the Earth's surface under the Moon as a flat screen across that line.
struct EclipseGeometry {
    // Total when r_u >= 0, decided exactly from the inputs, whatever the rounding of the doubles.
    EclipseKind Kind;
    double SunMoonKm;     // D = d_sun - d_moon
    double MoonSurfaceKm; // s = d_moon - R_earth, from the Moon's centre to the surface below
    // L = R_moon D / (R_sun - R_moon), from the Moon's centre to the umbra's apex.
    double UmbraLengthKm;
    // r_u = R_moon - s (R_sun - R_moon) / D at the surface: the umbra's radius where it is
    // positive, the antumbra's radius where negative, as its opposite.
    double UmbraRadiusKm;
    double PenumbraRadiusKm; // r_p = R_moon + s (R_sun + R_moon) / D
    // Seen from the surface under the Moon: 2 atan(R_sun / (D + s)) and 2 atan(R_moon / s).
    double SunAngularDiameterArcmin;
    double MoonAngularDiameterArcmin;

    // 2 r_u for a total eclipse, 0 for an annular one; never negative.
    double UmbraDiameterKm() const;
    // -2 r_u for an annular eclipse, 0 for a total one; never negative.
    double AntumbraDiameterKm() const;
    double PenumbraDiameterKm() const { return 2 * PenumbraRadiusKm; }
};

// Every length and angle is computed in double from the whole kilometres of the inputs, within
// 1e-12 of its value relative to it (r_u relative to R_moon).
EclipseGeometry ComputeEclipse(const EclipseInputs& inputs);

} // namespace dimmerlin
