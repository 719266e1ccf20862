#include "LightSeen.h"

#include "ColumnShade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dimmerlin {

namespace {

std::int64_t Abs(std::int64_t value) {
    return value < 0 ? -value : value;
}

// The area of the unit disc to the right of the line u = t, for -1 <= t <= 1.
double UnitSegmentRightOf(double t) {
    return std::acos(t) - t * std::sqrt(1 - t * t);
}

} // namespace

bool PointLampSeen(const LampSource& lamp, ScreenOffset offset, const SceneInputs& scene) {
    const std::int64_t Ds = scene.Ds(), Dl = scene.Dl();
    // |e Ds + x Dl| > 25 (Ds + Dl) with e and x both fractions, over their common denominator.
    const std::int64_t crossing = lamp.PositionNumerator * Ds * offset.Denominator +
                                  offset.Numerator * Dl * lamp.PositionDenominator;
    return Abs(crossing) >
           PlateHalfWidth * (Ds + Dl) * lamp.PositionDenominator * offset.Denominator;
}

DiscSight DiscSeen(ScreenOffset offset, const SceneInputs& scene) {
    const std::int64_t Ds = scene.Ds(), Dl = scene.Dl(), radius = scene.W2l();
    const std::int64_t scale = offset.Denominator;
    if (Ds == 0 || radius == 0) {
        const LampSource centre{LampForm::Point, 0, 1, 0, clWhite};
        return PointLampSeen(centre, offset, scene) ? DiscSight{DiscSight::Amount::Whole, 1}
                                                    : DiscSight{DiscSight::Amount::None, 0};
    }
    // The plate hides the lamp points u with |u Ds + x Dl| <= 25 (Ds + Dl): the strip from
    // (-reach - x Dl) / Ds to (reach - x Dl) / Ds, here scaled by Ds and the offset's denominator.
    const std::int64_t reach = PlateHalfWidth * (Ds + Dl) * scale;
    const std::int64_t hiddenFrom = -reach - offset.Numerator * Dl;
    const std::int64_t hiddenTo = reach - offset.Numerator * Dl;
    const std::int64_t edge = radius * Ds * scale;
    if (hiddenTo <= -edge || hiddenFrom >= edge) {
        return {DiscSight::Amount::Whole, 1};
    }
    if (hiddenFrom <= -edge && hiddenTo >= edge) {
        return {DiscSight::Amount::None, 0};
    }
    const double from = std::max(-1.0, static_cast<double>(hiddenFrom) / static_cast<double>(edge));
    const double to = std::min(1.0, static_cast<double>(hiddenTo) / static_cast<double>(edge));
    const double hidden = (UnitSegmentRightOf(from) - UnitSegmentRightOf(to)) / std::numbers::pi;
    // Rounding cannot be allowed to turn a part into none or all, which are decided above.
    const double part = std::clamp(1 - hidden, 1e-12, 1 - 1e-12);
    return {DiscSight::Amount::Part, part};
}

TColor LightColour(const SceneLight& light, ScreenOffset offset, const SceneInputs& scene) {
    if (light.Kind.Shape() == LampShape::Disc) {
        const DiscSight sight = DiscSeen(offset, scene);
        switch (sight.Seen) {
        case DiscSight::Amount::None:
            return clBlack;
        case DiscSight::Amount::Whole:
            return clWhite;
        case DiscSight::Amount::Part:
            return GreyLevel(std::clamp(static_cast<int>(255 * sight.Part), 1, 254));
        }
    }
    int seen[3] = {0, 0, 0};
    int lighting[3] = {0, 0, 0};
    for (int k = 0; k < light.Count; ++k) {
        const LampSource& lamp = light.Lamps[k];
        const bool lampSeen = PointLampSeen(lamp, offset, scene);
        for (int channel = 0; channel < 3; ++channel) {
            if ((lamp.Light >> (8 * channel)) & 0xFF) {
                ++lighting[channel];
                seen[channel] += lampSeen ? 1 : 0;
            }
        }
    }
    TColor colour = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int level = lighting[channel] > 0 ? 255 * seen[channel] / lighting[channel] : 0;
        colour |= static_cast<TColor>(level) << (8 * channel);
    }
    return colour;
}

void LightColours(const ShadowScene& scene, const SceneLight& light, int first, int last,
                  TColor* out) {
    if (light.Kind.Shape() == LampShape::Strip) {
        // The designed band's greys are the classic evaluation's, not the part of the lamp seen.
        ColumnShades(scene, first, last, out);
        return;
    }
    for (int i = first; i <= last; ++i) {
        *out++ = LightColour(light, {std::int64_t{i} - scene.AxisX, 1}, scene.Inputs);
    }
}

} // namespace dimmerlin
