#pragma once

#include "LampView.h"
#include "LightSeen.h"
#include "SceneInputs.h"
#include "SceneLight.h"

#include <array>

namespace dimmerlin {

// The scene's light as seen from one point of the screen's base line, looking back past the
// plate, for every kind of lamp.
struct LightView {
    // The lamp's line and the plate's silhouette on it, and for the straight lamp what is seen of
    // it, as LookBackFromScreen gives them.
    LampView Line;
    SceneLight Light;
    // For point lamps, Seen[k] for Light.Lamps[k], by PointLampSeen: the number seen is
    // SeenCount of Light.Count.
    std::array<bool, MaxLampSources> Seen;
    int SeenCount;
    // For the round lamp, DiscSeen's answer.
    DiscSight Disc;
};

LightView LookBackAtLight(ScreenOffset offset, const SceneInputs& scene);

} // namespace dimmerlin
