/*
 * Builds what one point of the screen's base line sees of the lamp. The lamp's line comes from
 * LookBackFromScreen and its lamps from LightOf. The lamp's shape then decides whether DiscSeen
 * fills Disc, PointLampSeen fills Seen and SeenCount, or neither.
 */
#include "LightView.h"

namespace dimmerlin {

LightView LookBackAtLight(ScreenOffset offset, const SceneInputs& scene) {
    // These defaults are no point lamp seen, a count of 0 and a disc wholly seen. Strip lamps keep
    // all three defaults, point lamps keep the disc default, and only the Disc case replaces it.
    LightView view{LookBackFromScreen(offset, scene),
                   LightOf(scene.Lamp(), scene.W2l()),
                   {},
                   0,
                   {DiscSight::Amount::Whole, 1}};
    switch (scene.Lamp().Shape()) {
    case LampShape::Strip:
        break;
    case LampShape::Disc:
        view.Disc = DiscSeen(offset, scene);
        break;
    case LampShape::Points:
    case LampShape::Rgb:
        // SceneLight guarantees that Count is at most MaxLampSources, so k always indexes within
        // both Lamps and Seen.
        for (int k = 0; k < view.Light.Count; ++k) {
            const bool seen =
                PointLampSeen(view.Light.Lamps[static_cast<std::size_t>(k)], offset, scene);
            view.Seen[static_cast<std::size_t>(k)] = seen;
            view.SeenCount += seen ? 1 : 0;
        }
        break;
    }
    return view;
}

} // namespace dimmerlin
