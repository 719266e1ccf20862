#include "ShadowMeasures.h"

namespace dimmerlin {

ShadowMeasures MeasureShadow(const ShadowScene& scene) {
    const int umbra = scene.UmbraRightX - scene.UmbraLeftX;
    const int penumbra = scene.UmbraLeftX - scene.OuterLeftX;
    ShadowCase shape = ShadowCase::UmbraAndPenumbras;
    if (penumbra == 0) {
        // The drawn penumbra lies within a pixel of 2 W2l Ds / Dl, which is 0 only for these.
        const bool noPenumbra = scene.Inputs.W2l() == 0 || scene.Inputs.Ds() == 0;
        shape = noPenumbra ? ShadowCase::HardShadow : ShadowCase::PenumbrasUnderAPixel;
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
