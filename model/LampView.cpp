#include "LampView.h"

#include "ShadowScene.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace dimmerlin {

namespace {

// Binary GCD: shifts and subtractions are several times quicker than the divisions of
// std::gcd, and a whole-domain check asks for hundreds of millions of views.
std::uint64_t CommonDivisor(std::uint64_t a, std::uint64_t b) {
    if (a == 0 || b == 0) {
        return a | b;
    }
    const int shift = std::countr_zero(a | b);
    a >>= std::countr_zero(a);
    while (b != 0) {
        b >>= std::countr_zero(b);
        if (a > b) {
            std::swap(a, b);
        }
        b -= a;
    }
    return a << shift;
}

// Requires 0 <= numerator <= denominator and denominator > 0.
Fraction Reduced(std::int64_t numerator, std::int64_t denominator) {
    const auto divisor = static_cast<std::int64_t>(CommonDivisor(
        static_cast<std::uint64_t>(numerator), static_cast<std::uint64_t>(denominator)));
    return {numerator / divisor, denominator / divisor};
}

} // namespace

LampView LookBackAtLamp(int column, const ShadowScene& scene) {
    return LookBackFromScreen({std::int64_t{column} - scene.AxisX, 1}, scene.Inputs);
}

LampView LookBackFromScreen(ScreenOffset offset, const SceneInputs& scene) {
    const int Ds = scene.Ds(), Dl = scene.Dl(), W2l = scene.W2l();
    const std::int64_t scale = offset.Denominator;
    LampView view{};
    view.Denominator = (Ds > 0 ? Ds : 1) * scale;
    view.Lamp = {-std::int64_t{W2l} * view.Denominator, std::int64_t{W2l} * view.Denominator};

    // The hidden stretch is open: its ends are the rays that graze the plate's edges.
    std::int64_t hiddenFrom = 0;
    std::int64_t hiddenTo = 0;
    if (Ds == 0) {
        const std::int64_t edge = std::int64_t{PlateHalfWidth} * scale;
        view.PlateInSight = offset.Numerator > -edge && offset.Numerator < edge;
        const std::int64_t beyond = 1000 * scale;
        // Out of sight, the plate is put beyond the lamp's right end, where it hides nothing.
        hiddenFrom = view.PlateInSight ? view.Lamp.From - beyond : view.Lamp.To + beyond;
        hiddenTo = view.Lamp.To + beyond;
    } else {
        // The ray from lamp point l to the screen point u crosses the plate's plane at
        // u + (l - u) Ds / (Ds + Dl); it is blocked where that lies strictly within 25 of the
        // axis, that is for (-25 R - u Dl) / Ds < l < (25 R - u Dl) / Ds.
        const std::int64_t reach = std::int64_t{PlateHalfWidth} * (Ds + Dl) * scale;
        hiddenFrom = -reach - offset.Numerator * Dl;
        hiddenTo = reach - offset.Numerator * Dl;
        view.PlateInSight = true;
    }
    view.Plate = {hiddenFrom, hiddenTo};

    const auto hides = [&](std::int64_t point) { return hiddenFrom < point && point < hiddenTo; };
    if (W2l == 0) {
        const bool seen = !hides(0);
        view.Seen = {seen ? 1 : 0, 1};
        view.Zone = seen ? ColumnZone::Lit : ColumnZone::Umbra;
        if (seen) {
            view.Visible[view.VisibleCount++] = view.Lamp;
        }
        return view;
    }

    std::int64_t seenLength = 0;
    if (hiddenFrom > view.Lamp.From) {
        const LampSpan left{view.Lamp.From, std::min(view.Lamp.To, hiddenFrom)};
        view.Visible[view.VisibleCount++] = left;
        seenLength += left.To - left.From;
    }
    if (hiddenTo < view.Lamp.To) {
        const LampSpan right{std::max(view.Lamp.From, hiddenTo), view.Lamp.To};
        view.Visible[view.VisibleCount++] = right;
        seenLength += right.To - right.From;
    }
    const std::int64_t lampLength = view.Lamp.To - view.Lamp.From;
    view.Seen = Reduced(seenLength, lampLength);

    const bool leftEndHidden = hides(view.Lamp.From);
    const bool rightEndHidden = hides(view.Lamp.To);
    if (seenLength == lampLength) {
        view.Zone = ColumnZone::Lit;
    } else if (seenLength == 0) {
        view.Zone = ColumnZone::Umbra;
    } else if (rightEndHidden) {
        view.Zone = ColumnZone::LeftPenumbra;
    } else if (leftEndHidden) {
        view.Zone = ColumnZone::RightPenumbra;
    } else {
        view.Zone = ColumnZone::BothPenumbras;
    }
    return view;
}

int SeenPercent(const Fraction& seen) {
    const std::int64_t rounded = (200 * seen.Numerator + seen.Denominator) / (2 * seen.Denominator);
    if (seen.Numerator > 0 && seen.Numerator < seen.Denominator) {
        return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, 99));
    }
    return static_cast<int>(rounded);
}

} // namespace dimmerlin
