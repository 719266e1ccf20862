#include "ExactWidths.h"

#include "ShadowScene.h"

#include <algorithm>

namespace dimmerlin {

std::int64_t ExactWidth::Hundredths() const {
    return (200 * Numerator + Denominator) / (2 * Denominator);
}

ExactShadowWidths ExactWidthsOf(const SceneInputs& scene) {
    const int Ds = scene.Ds(), Dl = scene.Dl(), W2l = scene.W2l();
    // Every width over the common denominator Dl: the plate is 2 * 25 wide, and each edge moves
    // out from it by its spread (W2l + 25) Ds / Dl or in by (W2l - 25) Ds / Dl.
    const std::int64_t plate = std::int64_t{2 * PlateHalfWidth} * Dl;
    const std::int64_t outer = 2 * std::int64_t{W2l + PlateHalfWidth} * Ds;
    const std::int64_t inner = 2 * std::int64_t{W2l - PlateHalfWidth} * Ds;
    return {
        {std::max<std::int64_t>(plate - inner, 0), Dl},
        {std::int64_t{2} * W2l * Ds, Dl},
        {plate + outer, Dl},
        {std::max<std::int64_t>(inner - plate, 0), Dl},
    };
}

std::string TwoDecimals(std::int64_t hundredths) {
    const std::int64_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

} // namespace dimmerlin
