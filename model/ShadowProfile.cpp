/*
 * Builds the screen's brightness profile one column at a time. Each column's view from
 * LookBackAtLamp gives its zone, and for the strip lamp also its seen part and grey level. Every
 * other lamp takes its seen part and colour from LookBackAtLight, and its zone is then corrected
 * from that part. SeenHundredthsOfPercent turns a seen part into a reading.
 */
#include "ShadowProfile.h"

#include "LightView.h"
#include "ShadowScene.h"

#include <algorithm>
#include <cmath>

namespace dimmerlin {

std::vector<ProfileColumn> ShadowProfile(int Width, const SceneInputs& inputs) {
    const ShadowScene scene = ComputeShadowScene(Width, inputs);
    const int axis = scene.AxisX;
    std::vector<ProfileColumn> profile;
    profile.reserve(static_cast<std::size_t>(Width));
    const bool strip = inputs.Lamp().Shape() == LampShape::Strip;
    for (int column = 0; column < Width; ++column) {
        const LampView view = LookBackAtLamp(column, scene);
        if (strip) {
            // The grey is rounded down: a seen part of 1/2 gives 255 / 2 = 127.
            const auto level = static_cast<int>(255 * view.Seen.Numerator / view.Seen.Denominator);
            profile.push_back(
                {column, column - axis, ProfileZoneOf(view.Zone), view.Seen, GreyLevel(level)});
            continue;
        }
        const ScreenOffset offset{std::int64_t{column} - axis, 1};
        const LightView light = LookBackAtLight(offset, inputs);
        Fraction seen{light.SeenCount, light.Light.Count};
        if (inputs.Lamp().Shape() == LampShape::Disc) {
            constexpr std::int64_t Millionths = 1'000'000;
            // A part of the disc is rounded to millionths and kept within 1..999999, so a sliver
            // never reads as none and a nearly whole disc never reads as all.
            const std::int64_t part = std::llround(light.Disc.Part * Millionths);
            seen = {light.Disc.Seen == DiscSight::Amount::Part
                        ? std::clamp<std::int64_t>(part, 1, Millionths - 1)
                        : part,
                    Millionths};
        }
        ProfileZone zone = ProfileZoneOf(view.Zone);
        // Where the seen part is none or all, it decides the zone, whatever the straight lamp's
        // edges say.
        if (seen.Numerator == 0) {
            zone = ProfileZone::Umbra;
        } else if (seen.Numerator == seen.Denominator) {
            zone = ProfileZone::Lit;
        } else if (zone == ProfileZone::Lit || zone == ProfileZone::Umbra) {
            // A lamp seen in part where the straight lamp's edges say otherwise: the rule that
            // a grazing ray is hidden moves an edge by the width of that one ray.
            zone = ProfileZone::Penumbra;
        }
        profile.push_back(
            {column, column - axis, zone, seen, LightColour(light.Light, offset, inputs)});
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
    // Reached only for a value outside the enumeration.
    return ProfileZone::Lit;
}

int SeenHundredthsOfPercent(const Fraction& seen) {
    // Adding the denominator before dividing by twice it rounds halves up: 1/3 gives 20003 / 6 =
    // 3333, and 1/8 gives 20008 / 16 = 1250.
    const std::int64_t rounded =
        (20000 * seen.Numerator + seen.Denominator) / (2 * seen.Denominator);
    if (seen.Numerator > 0 && seen.Numerator < seen.Denominator) {
        // A part of 1 in 2000000 rounds to 0 and is raised to 1 here.
        return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, 9999));
    }
    return static_cast<int>(rounded);
}

} // namespace dimmerlin
