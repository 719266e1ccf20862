#include "EclipseGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dimmerlin {

namespace {

// The radii in tenths of a kilometre, the unit in which every radius and input is whole.
constexpr std::int64_t SunRadiusTenths = 6'957'000, MoonRadiusTenths = 17'374,
                       EarthRadiusTenths = 63'710;
static_assert(SunRadiusTenths == SunRadiusKm * 10 && MoonRadiusTenths == MoonRadiusKm * 10 &&
              EarthRadiusTenths == EarthRadiusKm * 10);

constexpr double ArcminutesPerRadian = 180 * 60 / std::numbers::pi;

// r_u >= 0 is R_moon D >= s (R_sun - R_moon); in tenths of a kilometre each side is below 1e17,
// so the comparison is exact in 64 bits.
EclipseKind KindOf(const EclipseInputs& inputs) {
    const std::int64_t moon = std::int64_t{inputs.MoonKm()} * 10;
    const std::int64_t sun = std::int64_t{inputs.SunKm()} * 10;
    const std::int64_t sunMoon = sun - moon;
    const std::int64_t moonSurface = moon - EarthRadiusTenths;
    return MoonRadiusTenths * sunMoon >= moonSurface * (SunRadiusTenths - MoonRadiusTenths)
               ? EclipseKind::Total
               : EclipseKind::Annular;
}

} // namespace

double EclipseGeometry::UmbraDiameterKm() const {
    return Kind == EclipseKind::Total ? std::max(0.0, 2 * UmbraRadiusKm) : 0.0;
}

double EclipseGeometry::AntumbraDiameterKm() const {
    return Kind == EclipseKind::Annular ? std::max(0.0, -2 * UmbraRadiusKm) : 0.0;
}

EclipseGeometry ComputeEclipse(const EclipseInputs& inputs) {
    // The differences of whole kilometres are exact in double.
    const double sunMoon = static_cast<double>(inputs.SunKm() - inputs.MoonKm());
    const double moonSurface = inputs.MoonKm() - EarthRadiusKm;
    EclipseGeometry geometry{};
    geometry.Kind = KindOf(inputs);
    geometry.SunMoonKm = sunMoon;
    geometry.MoonSurfaceKm = moonSurface;
    geometry.UmbraLengthKm = MoonRadiusKm * sunMoon / (SunRadiusKm - MoonRadiusKm);
    geometry.UmbraRadiusKm = MoonRadiusKm - moonSurface * (SunRadiusKm - MoonRadiusKm) / sunMoon;
    geometry.PenumbraRadiusKm = MoonRadiusKm + moonSurface * (SunRadiusKm + MoonRadiusKm) / sunMoon;
    geometry.SunAngularDiameterArcmin =
        2 * std::atan(SunRadiusKm / (sunMoon + moonSurface)) * ArcminutesPerRadian;
    geometry.MoonAngularDiameterArcmin =
        2 * std::atan(MoonRadiusKm / moonSurface) * ArcminutesPerRadian;
    return geometry;
}

} // namespace dimmerlin
