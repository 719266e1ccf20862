#include "ShadowProfile.h"

#include "ShadowScene.h"

#include <algorithm>

namespace dimmerlin {

std::vector<ProfileColumn> ShadowProfile(int Width, const SceneInputs& inputs) {
    const ShadowScene scene = ComputeShadowScene(Width, inputs);
    const int axis = scene.AxisX;
    std::vector<ProfileColumn> profile;
    profile.reserve(static_cast<std::size_t>(Width));
    for (int column = 0; column < Width; ++column) {
        const LampView view = LookBackAtLamp(column, scene);
        profile.push_back({column, column - axis, ProfileZoneOf(view.Zone), view.Seen});
    }
    return profile;
}

ProfileZone ProfileZoneOf(ColumnZone zone) {
    switch (zone) {
    case ColumnZone::Lit:
        return ProfileZone::Lit;
    case ColumnZone::LeftPenumbra:
    case ColumnZone::RightPenumbra:
        return ProfileZone::Penumbra;
    case ColumnZone::BothPenumbras:
        return ProfileZone::Overlap;
    case ColumnZone::Umbra:
        return ProfileZone::Umbra;
    }
    return ProfileZone::Lit;
}

int SeenHundredthsOfPercent(const Fraction& seen) {
    const std::int64_t rounded =
        (20000 * seen.Numerator + seen.Denominator) / (2 * seen.Denominator);
    if (seen.Numerator > 0 && seen.Numerator < seen.Denominator) {
        return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, 9999));
    }
    return static_cast<int>(rounded);
}

} // namespace dimmerlin
