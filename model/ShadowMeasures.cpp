#include "ShadowMeasures.h"

namespace dimmerlin {

ShadowMeasures MeasureShadow(const ShadowScene& scene) {
    const int umbra = scene.UmbraRightX - scene.UmbraLeftX;
    const int penumbra = scene.UmbraLeftX - scene.OuterLeftX;
    ShadowCase shape = ShadowCase::UmbraAndPenumbras;
    if (penumbra == 0) {
        shape = ShadowCase::HardShadow;
    } else if (umbra == 0) {
        shape = ShadowCase::PenumbrasMeet;
    } else if (umbra < 0) {
        shape = ShadowCase::PenumbrasOverlap;
    }
    return {shape,
            umbra > 0 ? umbra : 0,
            umbra < 0 ? -umbra : 0,
            penumbra,
            scene.OuterRightX - scene.OuterLeftX,
            scene.ShadowHeight};
}

} // namespace dimmerlin
