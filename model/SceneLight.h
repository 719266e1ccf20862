#pragma once

#include "LampKind.h"
#include "SceneInputs.h"
#include "TColor.h"

#include <array>
#include <cstdint>

namespace dimmerlin {

enum class LampForm { Strip, Point, Disc };

// One lamp of a scene, on the lamp's line at the height of the plate's lower edge, Ds + Dl in
// front of the screen.
struct LampSource {
    LampForm Form;
    // The lateral position of a point lamp, PositionNumerator / PositionDenominator pixels right
    // of the axis, exact; 0 for the strip and the disc, which are centred on the axis.
    std::int64_t PositionNumerator;
    std::int64_t PositionDenominator;
    int HalfWidth; // the strip's half-width or the disc's radius; 0 for a point
    TColor Light;  // the channels it lights at full strength: white, or red, green or blue

    friend constexpr bool operator==(const LampSource&, const LampSource&) = default;
};

inline constexpr TColor clGreen = 0x00FF00;
inline constexpr int MaxLampSources = 9;

// The lamps that light a scene. Guarantee: 1 to MaxLampSources lamps, ordered from left to
// right, all of one form, within -W2l to +W2l of the axis.
struct SceneLight {
    LampKind Kind;
    int Count;
    std::array<LampSource, MaxLampSources> Lamps;
};

// The lamps of `kind` for a lamp's half-width (or radius) W2l: the strip or the disc alone, or
// the point lamps spread evenly from -W2l to +W2l, the outer two at the strip's ends.
SceneLight LightOf(LampKind kind, int W2l);

} // namespace dimmerlin
